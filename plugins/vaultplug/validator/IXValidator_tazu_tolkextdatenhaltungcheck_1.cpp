#include "validator/IXValidator_tazu_tolkextdatenhaltungcheck_1.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "meta/Meta_tazu_tolkextdatenhaltungcheck_1.h"
#include "rules/R_tazu_tolkextdatenhaltungcheck_1.h"
#include "ruleruntime/meta/IErgebnis.h"
#include "ruleruntime/meta/ILogger.h"
#include "ruleruntime/meta/ValidationCommand.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

using namespace morvelrules_48_0;

namespace {

void logFehler(const ILogger* logger, const std::string& text)
{
    if (logger != nullptr && logger->isErrorEnabled()) {
        logger->error(text);
    }
}

// Logs whatever leaves a validation run and lets it pass on unchanged.
template <typename Lauf>
void protokolliert(const ILogger* logger, const char* operation, Lauf&& lauf)
{
    try {
        lauf();
    } catch (const std::exception& e) {
        logFehler(logger, std::string("Unerwarteter Fehler in Validator_tazu_tolkextdatenhaltungcheck_1::") +
                              operation + "(): " + e.what());
        throw;
    } catch (...) {
        logFehler(logger, std::string("Unbekannte exception in Validator_tazu_tolkextdatenhaltungcheck_1::") +
                              operation + "().");
        throw;
    }
}

}  // namespace

IXValidator_tazu_tolkextdatenhaltungcheck_1::IXValidator_tazu_tolkextdatenhaltungcheck_1() = default;
IXValidator_tazu_tolkextdatenhaltungcheck_1::~IXValidator_tazu_tolkextdatenhaltungcheck_1() = default;

void IXValidator_tazu_tolkextdatenhaltungcheck_1::initOnce() const
{
    const IMetaDatenartVZApp& singleton = Meta_tazu_tolkextdatenhaltungcheck_1::getInstance();
    const auto* eigenes = dynamic_cast<const Meta_tazu_tolkextdatenhaltungcheck_1*>(&singleton);
    if (eigenes == nullptr) {
        throw std::runtime_error("Interner Fehler: Meta-Objekt hat nicht den Typ Meta_tazu_tolkextdatenhaltungcheck_1");
    }
    auto neuesRegelwerk = std::make_unique<R_tazu_tolkextdatenhaltungcheck_1>(*eigenes);
    meta = eigenes;
    validierung = eigenes->getMetaDataValidierung();
    regelwerk = std::move(neuesRegelwerk);
}

void IXValidator_tazu_tolkextdatenhaltungcheck_1::init() const
{
    // A throwing initialisation leaves the flag unset; the next caller tries again.
    boost::call_once(once, [this] { initOnce(); });
}

void IXValidator_tazu_tolkextdatenhaltungcheck_1::checkAll(IDaten* daten, const ApplikationsBedingungen& bedingungen,
                                                           IErgebnis* ergebnis, ValidierungsModus* modus,
                                                           ILogger* logger)
{
    protokolliert(logger, "checkAll", [&] {
        init();
        if (ergebnis == nullptr || modus == nullptr) {
            throw std::invalid_argument("Ergebnis und Validierungsmodus muessen angegeben werden");
        }
        ValidationCommand command(regelwerk.get(), modus, validierung, logger);
        command.validate(daten, bedingungen, *ergebnis);
    });
}

void IXValidator_tazu_tolkextdatenhaltungcheck_1::check(IDaten* daten, const IdentifierSet& felder,
                                                        const ApplikationsBedingungen& bedingungen,
                                                        IErgebnis* ergebnis, ValidierungsModus* modus,
                                                        ILogger* logger)
{
    protokolliert(logger, "check", [&] {
        init();
        if (ergebnis == nullptr || modus == nullptr) {
            throw std::invalid_argument("Ergebnis und Validierungsmodus muessen angegeben werden");
        }
        ValidationCommand command(regelwerk.get(), modus, validierung, logger);
        command.validatePartial(daten, felder, bedingungen, *ergebnis);
    });
}

const IMetaDatenartVZApp* IXValidator_tazu_tolkextdatenhaltungcheck_1::getMetaDaten() const
{
    init();
    return meta;
}

boost::any IXValidator_tazu_tolkextdatenhaltungcheck_1::getWert(const std::string& key) const
{
    if (key == "Datenart") {
        return std::string("TolkExtDatenhaltungCheck");
    }
    if (key == "AppVersion") {
        return std::string("1");
    }
    if (key == "Version") {
        return std::string("2.0");
    }
    if (key == "Anwendung") {
        return std::string("tazu");
    }
    if (key == "BranchUrsprung") {
        return std::string();
    }
    if (key == "Dezimaltrenner") {
        return '.';
    }
    if (key == "VZbasiert") {
        return false;
    }
    if (key == "A12DV") {
        return true;
    }
    if (key == "VZ") {
        return boost::any();
    }
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

}  // namespace tazu_tolkextdatenhaltungcheck_1
