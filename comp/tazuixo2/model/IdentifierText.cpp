#include "tazuixo2/model/IdentifierText.h"

#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/IMetaFeld.h"

#include <boost/any.hpp>

#include <climits>
#include <stdexcept>

namespace tazu::ixo2 {

namespace {

void appendIndex(std::string& out, int index) {
    out += std::to_string(index == -5 ? 0 : index);
}

std::string usbText(int usb) {
    return std::to_string(usb == INT_MIN ? -2 : usb);
}

} // namespace

std::string toXPath(const morvelrules_48_0::IIdentifier& identifier) {
    const std::string& path = identifier.getPath();
    const std::vector<int>& indexes = identifier.getIndices();
    std::size_t start = path.find('/');
    if (start == std::string::npos)
        return std::string();
    std::string out;
    out.reserve(path.size() + 4 * indexes.size() + 8);
    std::size_t step = 0;
    const std::size_t n = indexes.size();
    while (start != std::string::npos) {
        const std::size_t end = path.find('/', start + 1);
        out.append(path, start, end == std::string::npos ? std::string::npos : end - start);
        out += '[';
        if (end == std::string::npos) {
            if (n > 0)
                appendIndex(out, indexes.back());
        } else if (n > 0 && step < n - 1) {
            appendIndex(out, indexes[step]);
        } else {
            out += '*';
        }
        out += ']';
        ++step;
        start = end;
    }
    return out;
}

std::string toErklXPath(const morvelrules_48_0::IIdentifier& identifier) {
    const std::vector<int>& indexes = identifier.getIndices();
    std::string out = lastPathStep(identifier);
    out += '/';
    out += indexes.empty() ? std::string() : std::to_string(indexes.front());
    out += '.';
    out += indexes.empty() ? std::string() : std::to_string(indexes.back());
    if (identifier.getUsb() != -2) {
        out += '@';
        out += usbText(identifier.getUsb());
    }
    return out;
}

std::string lastPathStep(const morvelrules_48_0::IIdentifier& identifier) {
    const std::string& path = identifier.getPath();
    const std::size_t pos = path.rfind('/');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string firstPathStep(const morvelrules_48_0::IIdentifier& identifier) {
    const std::string& path = identifier.getPath();
    if (path.size() < 2)
        return std::string();
    const std::size_t pos = path.find('/', 1);
    return pos == std::string::npos ? std::string() : path.substr(1, pos - 1);
}

std::string getPfadName(const std::string& feldName, const morvelrules_48_0::IMetaDatenartVZApp& meta) {
    const std::string quoted = " \"" + feldName + "\" ";
    const morvelrules_48_0::IMetaFeld* feld = nullptr;
    try {
        const boost::any answer = meta.getWertParams("MetaFeld", morvelrules_48_0::MetaParameter{boost::any(feldName)});
        if (!answer.empty())
            feld = boost::any_cast<const morvelrules_48_0::IMetaFeld*>(answer);
        if (!feld)
            throw std::runtime_error("Meta-Informationen zum Feld" + quoted + "koennen nicht geladen werden");
        return boost::any_cast<std::string>(feld->getWert("PfadName"));
    } catch (const boost::bad_any_cast& e) {
        throw std::runtime_error("Meta-Informationen zum Feld" + quoted + "liegen nicht im richtigen Format vor: " +
                                 e.what());
    } catch (const std::exception& e) {
        throw std::runtime_error("Es liegen keine entsprechenden Meta-Informationen zum Feld" + quoted + "vor: " +
                                 e.what());
    }
}

std::string keepDigits(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            out += c;
    return out;
}

} // namespace tazu::ixo2
