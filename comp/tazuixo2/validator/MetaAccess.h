#ifndef TAZU_IXO2_VALIDATOR_METAACCESS_H
#define TAZU_IXO2_VALIDATOR_METAACCESS_H

#include "ruleruntime/meta/IMetaContainer.h"
#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/IMetaFeld.h"

#include <boost/any.hpp>

#include <string>
#include <vector>

namespace tazu::ixo2 {

// Typed reads of the meta model's boost::any values, in the forms the
// generated meta objects store them (const and non-const pointers alike).
// The plain forms answer a default for an empty value and throw
// boost::bad_any_cast for a value of another type.

std::string metaText(const boost::any& value);
// True when the value holds a text; the text then goes to out.
bool tryMetaText(const boost::any& value, std::string& out);
// A bool value; other types answer false and set isBool false.
bool metaBool(const boost::any& value, bool& isBool);

const morvelrules_48_0::IMetaFeld* metaFeldOf(const boost::any& value);
const morvelrules_48_0::IMetaContainer* metaContainerOf(const boost::any& value);
std::vector<const morvelrules_48_0::IMetaContainer*> metaContainerListe(const boost::any& value);
std::vector<const morvelrules_48_0::IMetaFeld*> metaFelderListe(const boost::any& value);
std::vector<std::string> metaTextListe(const boost::any& value);

// getWertParams(key, {parameter}) of the data type, a container or a field.
boost::any metaParam(const morvelrules_48_0::IMetaDatenartVZApp& meta, const std::string& key,
                     const std::string& parameter);
boost::any metaParam(const morvelrules_48_0::IMetaContainer& container, const std::string& key,
                     const std::string& parameter);
boost::any metaParam(const morvelrules_48_0::IMetaFeld& feld, const std::string& key, const std::string& parameter);

// The field or container at a path (or field name); null when unknown. A
// meta object built on the runtime's model is asked through the model's
// typed tables, any other through getWertParams.
const morvelrules_48_0::IMetaFeld* findMetaFeld(const morvelrules_48_0::IMetaDatenartVZApp& meta,
                                                const std::string& path);
const morvelrules_48_0::IMetaContainer* findMetaContainer(const morvelrules_48_0::IMetaDatenartVZApp& meta,
                                                          const std::string& path);

// An annotation answer counts as given when it is a non-empty value.
bool hasAnnotation(const boost::any& answer);
// The same for the field's own annotation of that name, read from the
// runtime's field without boost::any where the field is one.
bool hasAnnotation(const morvelrules_48_0::IMetaFeld& feld, const std::string& name);

// The field's "EingefuegtKennzeichen" as text, read the same way.
std::string eingefuegtKennzeichenOf(const morvelrules_48_0::IMetaFeld& feld);

} // namespace tazu::ixo2

#endif
