/*
 * Gives a document's numeric result code its two outward forms, the program's exit status and a
 * sentence for a reader. Both functions depend on nothing but the code, and both take the host's
 * own negative codes as well as the plug-in's. They are separate lists: a code can have a text
 * here and still fall under the general refusal status.
 */
#include "refhost/DocumentResult.h"

#include <map>

namespace tazu::refhost {

// The codes with a status of their own are tested first and the rest falls through. So 610001003
// (hints only) gives 0, 610001002 gives 1, -1 gives 3 and 610301252 gives 2.
int exitStatusOf(int result) {
    if (result == 0 || result == 610001003)
        return kExitValid;
    if (result == 610001002)
        return kExitErrors;
    if (result == kHostFailure)
        return kExitCannotRun;
    // kSchemaInvalid lands here too, as does a code nobody listed: an unknown result counts as a
    // refusal, not as a success.
    return kExitRefused;
}

std::string describeResult(int result) {
    // Built on the first call and kept; the values are string literals, so the stored pointers
    // stay good.
    static const std::map<int, const char*> texts = {
        {kSchemaInvalid, "refused: not valid against the schemas of the data type"},
        {kHostFailure, "not processed"},
        {0, "ok"},
        {610001001, "no data to print, an exception while printing, or a runtime error while reading the payload"},
        {610001002, "check errors found"},
        {610001003, "only hints found"},
        {610001008, "no select-list data for the data type"},
        {610001014, "current or temporary directory not determinable"},
        {610001017, "inconsistent state: the request's data are not the expected data list"},
        {610001019, "a test date is set in the settings for a real case"},
        {610001026, "the compressed data part is too large"},
        {610001032, "internal error"},
        {610001038, "the header's receiver holds an invalid tax-office number"},
        {610001044, "payload version does not fit the data-type version"},
        {610001053, "file path not canonicalisable or file attributes not readable"},
        {610001528, "the header's receiver holds an invalid Land code"},
        {610001861, "the test date cannot be evaluated"},
        {610001863, "the operation is not offered by this data type"},
        {610001865, "a data-block ticket occurs more than once"},
        {610001869, "receiver errors: wrong receiver id or receiver not allowed"},
        {610301001, "no payload reader available"},
        {610301006, "the transfer document or a payload cannot be read"},
        {610301106, "a field carries an inserted-field marker"},
        {610301109, "several Nutzdaten elements in one data block"},
        {610301110, "more than one data block where only one is allowed"},
        {610301115, "more data blocks than the allowed maximum"},
        {610301200, "attachment version not allowed, or too many Zusatz/Info elements"},
        {610301252, "no DatenTeil in the transfer document"},
        {610501004, "the PDF file cannot be created or written"},
    };
    // find, because the map is const and a missing code must leave it as it is.
    const auto it = texts.find(result);
    if (it != texts.end())
        return it->second;
    // Seven neighbouring codes share one text, both ends included: 610301170 and 610301176 get it,
    // 610301177 gets the empty string.
    if (result >= 610301170 && result <= 610301176)
        return "document-retrieval data errors: not allowed, missing or badly formatted ids or reference ids";
    return std::string();
}

} // namespace tazu::refhost
