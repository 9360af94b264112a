#ifndef TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_REGELVORRAT_H
#define TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_REGELVORRAT_H

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "ruleruntime/core/RuntimeController.h"
#include "ruleruntime/core/ValidationContext.h"

// What a rule call builds before it walks (its row filters, references and
// lists), kept for the later calls of the same rule in the run: a rule of
// the investor lists is called once per investor, and builds the same each
// time. An entry is kept under a text that names everything it is built
// from, so that calls that build the same share it.
//
// Entries are forgotten whenever the data changes (the context's
// generation moves) or another controller asks, so a filter never keeps
// rows it chose from other data. Entries of different types never share a
// key, whatever their texts.
namespace tazu_invstg51feststellung_4::gemeinsam {

// Appends a name of what an entry is built from to its key: the text and a
// separator, or another separator for none.
inline void haengeAn(std::string& s, const char* text) {
    if (text != nullptr) s += text;
    s += text != nullptr ? '\x1f' : '\x1e';
}

class Regelvorrat : public morvelrules_48_0::ValidationContext::RunCache {
public:
    class Eintrag {
    public:
        virtual ~Eintrag() = default;
    };

    Regelvorrat() = default;
    Regelvorrat(const Regelvorrat&) = delete;
    Regelvorrat& operator=(const Regelvorrat&) = delete;

    // The entry of the rule: the one kept, or one made by make() and kept
    // for the run's later calls. A controller without a context gets an
    // entry of its own, held in eigen for the call.
    template <typename T, typename Make>
    static T& fuer(const morvelrules_48_0::RuntimeController& ctrl, const std::string& regel, std::unique_ptr<T>& eigen,
                   Make make) {
        Regelvorrat* vorrat = desLaufs(ctrl);
        if (vorrat == nullptr) {
            eigen = make();
            return *eigen;
        }
        if (Eintrag* da = vorrat->finde(ctrl, art<T>(), regel)) return static_cast<T&>(*da);
        std::unique_ptr<T> neu = make();
        T& gemacht = *neu;
        vorrat->eintraege[art<T>()][regel] = std::move(neu);
        return gemacht;
    }

private:
    // Names the type of an entry.
    template <typename T>
    static const void* art() {
        static const char kennung = 0;
        return &kennung;
    }
    static Regelvorrat* desLaufs(const morvelrules_48_0::RuntimeController& ctrl);
    // The rule's entry of that type; null when there is none, and none at
    // all when the data or the controller changed since they were made.
    Eintrag* finde(const morvelrules_48_0::RuntimeController& ctrl, const void* typ, const std::string& regel);

    // By the entries' type, then by their texts.
    std::unordered_map<const void*, std::unordered_map<std::string, std::unique_ptr<Eintrag>>> eintraege;
};

}  // namespace tazu_invstg51feststellung_4::gemeinsam

#endif
