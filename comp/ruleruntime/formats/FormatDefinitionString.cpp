#include "ruleruntime/formats/FormatDefinitionString.h"

#include <cstring>

#include <algorithm>
#include <stdexcept>

#include <boost/algorithm/string/predicate.hpp>

#include "ruleruntime/formats/DefaultFehlerLookup.h"
#include "ruleruntime/formats/IFormaleFehlerConstants.h"
#include "ruleruntime/formats/MeldeFormalenFehler.h"
#include "ruleruntime/formats/RtRegexCache.h"
#include "ruleruntime/meta/DarstellungsEinstellungen.h"

namespace morvelrules_48_0 {

using K = IFormaleFehlerConstants;

namespace {

// Generated descriptions may leave texts and lists null for "none".
std::string text(const char* t) { return t != nullptr ? std::string(t) : std::string(); }

std::vector<std::string> liste(TextListe l) {
    std::vector<std::string> v;
    for (; l != nullptr && *l != nullptr; ++l) v.emplace_back(*l);
    return v;
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(const StringParameter& p)
    : feldtyp("String"),
      minLaenge(p.minLaenge),
      maxLaenge(p.maxLaenge),
      minLaengeAngabe(p.minLaengeAngabe),
      maxLaengeAngabe(p.maxLaengeAngabe),
      muster(text(p.muster)),
      fehlertext(text(p.fehlertext)),
      zeilenumbruchErlaubt(p.zeilenumbruchErlaubt),
      rohwert(p.rohwert) {
    // An open minimum is published as the long 1.
    if (minLaenge == -1) {
        minLaengeWert = 1L;
    } else {
        minLaengeWert = minLaenge;
    }
    setzeParameterwerte();
}

FormatDefinitionString::FormatDefinitionString(const EnumerationParameter& p)
    : feldtyp("Enumeration"), fehlertext(text(p.fehlertext)), sValue(text(p.sValue)) {
    werte = liste(p.werte);
    oberflaechenwerte = liste(p.oberflaechenwerte);
    wertemenge.insert(werte.begin(), werte.end());
    for (std::size_t i = 0; i < werte.size() && i < oberflaechenwerte.size(); ++i) {
        wertZuAnzeige.emplace(werte[i], oberflaechenwerte[i]);
        anzeigeZuWert.emplace(oberflaechenwerte[i], werte[i]);
    }
    const std::vector<std::string> kategorien = liste(p.kategorien);
    if (!kategorien.empty()) {
        const std::vector<std::string> kw = liste(p.kategoriewerte);
        const std::size_t n = kategorien.size();
        for (std::size_t i = 0; i < werte.size(); ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                // A shorter generated list leaves the missing category values out.
                if (i * n + j < kw.size()) kategoriewerteJeWert[werte[i]][kategorien[j]] = kw[i * n + j];
            }
        }
    }
    hatWerteliste = true;
    fehlertextImmer = true;
    minLaengeWert = 1;
    setzeParameterwerte();
    oberflaechenwerteWert = oberflaechenwerte;
    kategorieWert = kategoriewerteJeWert;
}

FormatDefinitionString::FormatDefinitionString(const OffeneEnumerationParameter& p)
    : feldtyp("NichtAbgeschlosseneEnumeration"), maxLaenge(p.maxLaenge), maxLaengeAngabe(p.maxLaenge) {
    werte = liste(p.werte);
    hatWerteliste = true;
    minLaengeWert = 1;
    setzeParameterwerte();
    fehlertextWert = boost::any();
}

FormatDefinitionString::FormatDefinitionString(const TabellenEnumerationParameter& p, const ITableCache& cache)
    : feldtyp("Enumeration"), minLaenge(1), fehlertext(text(p.fehlertext)) {
    tabelle = &cache.getTable(text(p.tabelle));
    schluesselspalte = text(p.schluesselspalte);
    kategoriespalten = liste(p.kategoriespalten);
    anzeigespalte = tabelle->count(schluesselspalte + "_Display") != 0 ? schluesselspalte + "_Display" : schluesselspalte;
    static const std::vector<std::string> leer;
    const auto spalte = [&](const std::string& name) -> const std::vector<std::string>& {
        const auto it = tabelle->find(name);
        return it != tabelle->end() ? it->second : leer;
    };
    const std::vector<std::string>& schluessel = spalte(schluesselspalte);
    for (std::size_t i = 0; i < schluessel.size(); ++i) {
        std::map<std::string, std::string> zeile;
        for (const auto& s : *tabelle) {
            if (boost::algorithm::starts_with(s.first, schluesselspalte) && i < s.second.size()) {
                zeile[s.first] = s.second[i];
            }
        }
        std::vector<std::string> kategorie;
        for (const std::string& k : kategoriespalten) {
            const std::vector<std::string>& werteDerKategorie = spalte(k);
            kategorie.push_back(i < werteDerKategorie.size() ? werteDerKategorie[i] : std::string());
        }
        zeilenJeKategorie[kategorie].push_back(zeile);
        if (wertemenge.insert(schluessel[i]).second) werte.push_back(schluessel[i]);
    }
    if (anzeigespalte != schluesselspalte) {
        const std::vector<std::string>& anzeige = spalte(anzeigespalte);
        if (anzeige.size() != schluessel.size()) {
            throw std::invalid_argument("Inconsistent table for columns " + schluesselspalte + " and " + anzeigespalte);
        }
        std::unordered_set<std::string> gesehen;
        for (std::size_t i = 0; i < schluessel.size(); ++i) {
            wertZuAnzeige.emplace(schluessel[i], anzeige[i]);
            anzeigeZuWert.emplace(anzeige[i], schluessel[i]);
            if (gesehen.insert(schluessel[i]).second) oberflaechenwerte.push_back(anzeige[i]);
        }
        oberflaechenwerteWert = oberflaechenwerte;
    }
    hatWerteliste = true;
    fehlertextImmer = true;
    minLaengeWert = 1;
    setzeParameterwerte();
}

void FormatDefinitionString::setzeParameterwerte() {
    feldtypWert = feldtyp;
    maxLaengeWert = maxLaenge;
    if (fehlertextImmer || !fehlertext.empty()) fehlertextWert = fehlertext;
    if (hatWerteliste) werteWert = werte;
    if (feldtyp == "Enumeration" && !sValue.empty()) sValueWert = sValue;
}

const boost::any& FormatDefinitionString::getParameter(const std::string& key) const {
    if (key == "Feldtyp") return feldtypWert;
    if (key == "MinLaenge") return minLaengeWert;
    if (key == "MaxLaenge") return maxLaengeWert;
    if (key == "Fehlertext") return fehlertextWert;
    if (key == "EnumerationWerte") return werteWert;
    if (key == "EnumerationOberflaechenwerte") return oberflaechenwerteWert;
    if (key == "EnumerationCategoryValues") return kategorieWert;
    if (key == "SValue") return sValueWert;
    return keinWert;
}

std::string FormatDefinitionString::getFehlertext() const {
    return fehlertext.empty() ? getRuntimeFehlertext(86) : fehlertext;
}

int FormatDefinitionString::check(const FeldWertPruefung& pruefung, const IMetaDataValidierung&) const {
    const std::string& wert = pruefung.wert;
    if (!muster.empty()) {
        if (!getCachedRegex(muster).matches(wert)) {
            return meldeFormalenFehlerMitFeldname(K::stringFalschesMuster, ersetzeFeldUndWert(fehlertext, pruefung),
                                                  pruefung);
        }
    } else if (!wertemenge.empty() && !offeneEnumeration) {
        const bool anzeigeform = !wertZuAnzeige.empty() && pruefung.einstellungen != nullptr &&
                                 pruefung.einstellungen->isKonvertiereEnumerationen();
        const bool gefunden = anzeigeform
                                  ? std::find(oberflaechenwerte.begin(), oberflaechenwerte.end(), wert) !=
                                        oberflaechenwerte.end()
                                  : wertemenge.count(wert) != 0;
        if (!gefunden) {
            return meldeFormalenFehlerMitFeldname(K::stringFalschesMuster, ersetzeFeldUndWert(getFehlertext(), pruefung),
                                                  pruefung);
        }
    }
    if (!zeilenumbruchErlaubt && (std::memchr(wert.data(), '\n', wert.size()) != nullptr ||
                                  std::memchr(wert.data(), '\r', wert.size()) != nullptr)) {
        return meldeFormalenFehlerMitFeldname(K::stringMitNewline, getRuntimeFehlertext(48), pruefung);
    }
    return pruefeZeichenlaenge(minLaenge, maxLaenge, pruefung);
}

std::string FormatDefinitionString::convert(const std::string& wert, const DarstellungsEinstellungen& einstellungen,
                                            bool zurAnzeige, const IDefdatenSteuernummer*) const {
    if (wertZuAnzeige.empty() || !einstellungen.isKonvertiereEnumerationen()) return wert;
    const auto& tabelleDerRichtung = zurAnzeige ? wertZuAnzeige : anzeigeZuWert;
    const auto it = tabelleDerRichtung.find(wert);
    return it != tabelleDerRichtung.end() ? it->second : wert;
}

int FormatDefinitionString::compare(const std::string& a, const std::string& b) const {
    if (hatWerteliste && !offeneEnumeration && !werte.empty()) {
        const auto position = [&](const std::string& s) {
            return static_cast<long>(std::find(werte.begin(), werte.end(), s) - werte.begin());
        };
        const long d = position(a) - position(b);
        return d < 0 ? -1 : (d > 0 ? 1 : 0);
    }
    const std::locale& klassisch = std::locale::classic();
    if (boost::algorithm::ilexicographical_compare(a, b, klassisch)) return -1;
    if (boost::algorithm::ilexicographical_compare(b, a, klassisch)) return 1;
    return 0;
}

std::string FormatDefinitionString::getDisplayValue(const std::string& wert, const std::string& qualifier) const {
    if (tabelle == nullptr) {
        const auto it = kategoriewerteJeWert.find(wert);
        if (it == kategoriewerteJeWert.end()) return std::string();
        const auto q = it->second.find(qualifier);
        return q != it->second.end() ? q->second : std::string();
    }
    const auto schluessel = tabelle->find(schluesselspalte);
    if (schluessel == tabelle->end()) return std::string();
    const auto pos = std::find(schluessel->second.begin(), schluessel->second.end(), wert);
    if (pos == schluessel->second.end()) return std::string();
    const auto spalte = tabelle->find(schluesselspalte + "." + qualifier);
    if (spalte == tabelle->end()) return std::string();
    const std::size_t index = static_cast<std::size_t>(pos - schluessel->second.begin());
    return index < spalte->second.size() ? spalte->second[index] : std::string();
}

std::set<std::string> FormatDefinitionString::getCategoryValues(const std::vector<std::string>& kategoriewerte) const {
    std::set<std::string> ergebnis;
    const auto it = zeilenJeKategorie.find(kategoriewerte);
    if (it == zeilenJeKategorie.end()) return ergebnis;
    for (const auto& zeile : it->second) {
        const auto wert = zeile.find(schluesselspalte);
        if (wert != zeile.end()) ergebnis.insert(wert->second);
    }
    return ergebnis;
}

}  // namespace morvelrules_48_0
