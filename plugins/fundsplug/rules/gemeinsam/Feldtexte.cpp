/*
 * Keeps the texts already read of a field, one list per field and Anlage, and finds such a list
 * again for a position. desLaufs hands out the object in the context's run cache and empties it
 * once it is outdated. spalte then puts the indexes that name the Anlage into the shared scratch
 * vector suche, and gefunden looks for them by hash or adds an empty list, so anlageVon must run
 * right before gefunden.
 */
#include "rules/gemeinsam/Feldtexte.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "ruleruntime/formats/HashMix.h"
#include "rules/gemeinsam/Planindizes.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

namespace {

// The key the run's context keeps the texts under.
const char kFeldtexte = 0;

// The entries a field's texts make room for at first: as many as an
// Anlage's rows mostly come to.
constexpr std::size_t kPlatz = 64;

}  // namespace

Feldtexte* Feldtexte::desLaufs(const RuntimeController& ctrl) {
    ValidationContext* context = ctrl.getContext();
    if (context == nullptr) return nullptr;
    Feldtexte& t = context->runCache<Feldtexte>(&kFeldtexte);
    if (t.outdatedFor(&ctrl, context->getGeneration())) {
        t.spalten.clear();
        t.nachHash.clear();
        t.zeichenVorrat.clear();
        // A Merkstelle may still point into a list destroyed above; the raised count keeps spalte
        // from returning that pointer.
        ++t.stand;
    }
    return &t;
}

int Feldtexte::eintragsstelle(const FieldReference& feld) {
    const FieldReference::IndexPlan& plan = feld.getIndexPlan();
    if (!plan.direct || plan.fixedSemantic || plan.stateLayers == 0 || feld.getIndexTemplate() != nullptr ||
        feld.getUseOuterState()) {
        return -1;
    }
    // The highest set bit, counted from 1: layers 0b110 give 32 - 29 = 3. Zero is turned away
    // above because __builtin_clz is undefined for it.
    return 32 - __builtin_clz(plan.stateLayers);
}

bool Feldtexte::anlageVon(const FieldReference& feld, const IterationState& pos) {
    const int eintrag = eintragsstelle(feld);
    const std::vector<int>& at = pos.getIndexes();
    if (eintrag < 0 || static_cast<std::size_t>(eintrag) >= at.size()) return false;
    if (at[static_cast<std::size_t>(eintrag)] == morvelrules_48_0::IndexSemantic) return false;
    // The indexes the field's identifier takes, as it takes them, but the
    // entry's.
    return planIndizes(feld, pos, suche, eintrag);
}

std::vector<Feldtexte::Text>* Feldtexte::gefunden(const FieldReference& feld) {
    std::uint64_t h = feld.getPathHash();
    for (const int i : suche) foldHash(h, static_cast<unsigned int>(i));
    std::vector<std::size_t>& gleicherHash = nachHash[mixBits(h)];
    for (const std::size_t n : gleicherHash) {
        Spalte& s = *spalten[n];
        // Different columns can share a hash, so indexes and field are compared in full.
        if (s.stelle == suche && s.feld == feld) return &s.texte;
    }
    gleicherHash.push_back(spalten.size());
    // Each column is allocated on its own, so pointers to its texts stay valid while spalten
    // grows.
    spalten.push_back(std::make_unique<Spalte>(Spalte{feld, suche, {}}));
    return &spalten.back()->texte;
}

std::vector<Feldtexte::Text>* Feldtexte::spalte(const FieldReference& feld, const IterationState& pos) {
    return anlageVon(feld, pos) ? gefunden(feld) : nullptr;
}

std::vector<Feldtexte::Text>* Feldtexte::spalte(const FieldReference& feld, const IterationState& pos,
                                                Merkstelle& merk) {
    if (!anlageVon(feld, pos)) return nullptr;
    // The field is not compared here, so one merk must serve one field only.
    if (merk.stand == stand && merk.stelle == suche) return merk.texte;
    merk.texte = gefunden(feld);
    merk.stelle = suche;
    merk.stand = stand;
    return merk.texte;
}

void Feldtexte::behalte(Text& t, const IXOString& text) {
    const std::string& s = text.getText();
    if (s.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("Feldtexte: Text zu lang");
    char* zeichen = nullptr;
    if (!s.empty()) {
        zeichen = zeichenVorrat.room(s.size());
        std::memcpy(zeichen, s.data(), s.size());
    }
    t.zeichen = zeichen;
    t.laenge = static_cast<std::uint32_t>(s.size());
    t.empty = text.isEmpty();
    t.undefined = text.isUndefined();
}

void Feldtexte::fasse(std::vector<Text>& texte, std::size_t n) {
    // Asking for entry 1 of an empty list makes 64, entry 65 then makes 128. Growing moves the
    // texts, so references to entries taken before no longer hold.
    if (texte.size() < n) texte.resize(std::max({n, 2 * texte.size(), kPlatz}));
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam
