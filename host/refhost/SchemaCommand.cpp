/*
 * Lists the schemas a plug-in can supply for a data type, or writes one of them unpacked.
 * runSchema gets the plug-in and its resolver first; with a second argument it hands over to
 * writeSchema, otherwise it follows schema references breadth first from the root and second
 * schema. A name taken from the queue goes into one of three lists: supplied by the plug-in, by
 * the host, or by neither. The lists are printed after the walk, so messages about schemas that do
 * not unpack are written before them.
 */
#include "pathwalk/ShownName.h"
#include "refhost/Commands.h"
#include "refhost/DataTypeService.h"
#include "refhost/JsonWriter.h"
#include "refhost/PluginServices.h"
#include "refhost/SchemaInflater.h"
#include "refhost/TransferSchema.h"
#include "tazuapi/ReplaceFile.h"

#include <deque>
#include <iostream>
#include <set>

namespace tazu::refhost {

namespace {

// One schema the plug-in supplies, with the sizes its resolver reported; the inflated size is not
// measured here.
struct SchemaInfo {
    std::string name;
    std::uint32_t inflated = 0;
    std::uint32_t compressed = 0;
};

// Needs two arguments, the data type and the schema name; runSchema calls it only then. Does not
// look at the JSON option: the output is the schema text itself.
int writeSchema(const plugin2::iface::ISchemaResolverService& resolver, const Options& options) {
    const std::string& name = options.args[1];
    const unsigned char* stream = nullptr;
    std::uint32_t inflated = 0, compressed = 0;
    if (!resolver.resolveSchema(name, stream, inflated, compressed)) {
        std::cerr << "tazu: " << pathwalk::shownName(options.args[0]) << ": no schema " << pathwalk::quotedName(name)
                  << "\n";
        return kExitCannotRun;
    }
    std::string text, error;
    // The whole text is unpacked before any output, so a damaged stream leaves neither a partial
    // file nor partial text.
    if (!inflateSchema(stream, compressed, inflated, text, error)) {
        std::cerr << "tazu: " << pathwalk::shownName(options.args[0]) << ": schema " << pathwalk::quotedName(name)
                  << ": " << error << "\n";
        return kExitCannotRun;
    }
    if (options.output.empty()) {
        // A failed write to stdout is found when the program ends.
        std::cout << text;
        return kExitValid;
    }
    // Replaced whole or left as it was; the reason names the file.
    if (!host::replaceFileWith(options.output, text, error)) {
        std::cerr << "tazu: " << error << "\n";
        return kExitCannotRun;
    }
    return kExitValid;
}

} // namespace

int runSchema(HostSession& session, const Options& options) {
    const std::string& datatype = options.args[0];
    const PluginLibrary* plugin = dataTypePlugin(session, datatype);
    if (!plugin)
        return kExitCannotRun;
    const auto resolver = dataTypeService(session, *plugin, datatype, &PluginServices::schemaResolver);
    if (!resolver)
        return kExitCannotRun;
    if (options.args.size() == 2)
        return writeSchema(*resolver, options);

    // The resolver names only its root schema; the others are found by
    // following the root's include and import references.
    std::string root, second;
    // The two flags are kept because the listing must tell a name that was not given from one that
    // is.
    const bool hasRoot = resolver->getRootSchemaName(root);
    const bool hasSecond = resolver->getSecondSchemaName(second);
    std::deque<std::string> pending;
    if (hasRoot)
        pending.push_back(root);
    if (hasSecond)
        pending.push_back(second);
    // Starts with the names already queued, so that a schema which refers back to the root does
    // not queue it again.
    std::set<std::string> seen(pending.begin(), pending.end());
    std::vector<SchemaInfo> found;
    std::vector<std::string> fromHost, missing;
    int status = 0;
    while (!pending.empty()) {
        const std::string name = pending.front();
        pending.pop_front();
        SchemaInfo info{name};
        const unsigned char* stream = nullptr;
        // Only a name the plug-in cannot resolve is looked up among the host's schemas, so the
        // plug-in's own copy wins. References inside a host schema are not followed.
        if (!resolver->resolveSchema(name, stream, info.inflated, info.compressed)) {
            (hostBaseSchema(name) ? fromHost : missing).push_back(name);
            continue;
        }
        // Recorded before unpacking, so a schema whose stream is damaged is still listed with its
        // sizes.
        found.push_back(info);
        std::string text, error;
        if (!inflateSchema(stream, info.compressed, info.inflated, text, error)) {
            std::cerr << "tazu: " << pathwalk::shownName(datatype) << ": schema " << pathwalk::quotedName(name) << ": "
                      << error << "\n";
            // The walk goes on with the other names; only the references of this schema stay
            // unknown.
            status = kExitCannotRun;
            continue;
        }
        for (const std::string& location : schemaLocations(text)) {
            const std::string next = schemaFileName(location);
            // insert reports true only for a new name. This queues each referenced schema once and
            // ends the walk when schemas include each other in a circle.
            if (seen.insert(next).second)
                pending.push_back(next);
        }
    }
    if (options.json) {
        JsonWriter json;
        json.beginObject();
        json.member("datatype", plugin->record().datenartId());
        json.key("root");
        // A name that was not given is written as null, so both keys are present in each listing.
        hasRoot ? json.value(root) : json.null();
        json.key("second");
        hasSecond ? json.value(second) : json.null();
        json.member("description", resolver->getDescription());
        json.member("annotation", resolver->getAnnotation());
        json.key("schemas");
        json.beginArray();
        for (const SchemaInfo& s : found) {
            json.beginObject();
            json.member("name", s.name);
            json.member("inflated", static_cast<long long>(s.inflated));
            json.member("compressed", static_cast<long long>(s.compressed));
            json.endObject();
        }
        json.endArray();
        json.key("providedByHost");
        json.beginArray();
        for (const std::string& h : fromHost)
            json.value(h);
        json.endArray();
        json.key("notProvided");
        json.beginArray();
        for (const std::string& m : missing)
            json.value(m);
        json.endArray();
        json.endObject();
        std::cout << json.text() << "\n";
    } else {
        std::cout << plugin->record().datenartId() << ": " << resolver->getDescription() << "\n";
        // The text form names only the root here; the second schema appears just as an entry in
        // the lists below.
        std::cout << "root schema: " << (hasRoot ? root : "-") << "\n";
        for (const SchemaInfo& s : found)
            std::cout << "  " << s.name << "  " << s.inflated << " bytes (" << s.compressed << " compressed)\n";
        for (const std::string& h : fromHost)
            std::cout << "  " << h << "  provided by the host\n";
        for (const std::string& m : missing)
            std::cout << "  " << m << "  provided neither by the plug-in nor by the host\n";
    }
    // A schema provided by neither side is only listed; it does not change the status, which a
    // failed unpacking does.
    return status;
}

} // namespace tazu::refhost
