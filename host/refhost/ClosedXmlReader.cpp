#include "refhost/ClosedXmlReader.h"

#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <string>

namespace tazu::refhost {

using namespace xercesc;

DocumentTooDeep::DocumentTooDeep()
    : std::runtime_error("elements nested deeper than " + std::to_string(kMaxElementDepth) +
                         " levels (the host reads at most " + std::to_string(kMaxElementDepth) + ")") {}

InputSource* ClosedEntityResolver::resolveEntity(const XMLCh* const, const XMLCh* const) {
    // With default resolution off a null answer opens nothing either; the
    // exception ends the parse at once instead of reporting a missing file.
    throw std::runtime_error("the document names an outside resource");
}

namespace {

ClosedEntityResolver& closedResolver() {
    static ClosedEntityResolver resolver;
    return resolver;
}

} // namespace

void closeReader(SAX2XMLReader& reader) {
    reader.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    // xsi:schemaLocation and xsi:noNamespaceSchemaLocation are never followed.
    reader.setFeature(XMLUni::fgXercesLoadSchema, false);
    reader.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader.setEntityResolver(&closedResolver());
}

std::unique_ptr<SAX2XMLReader> createClosedReader(Scan scan) {
    std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
    if (scan == Scan::kQuick)
        reader->setProperty(XMLUni::fgXercesScannerName, const_cast<XMLCh*>(XMLUni::fgWFXMLScanner));
    closeReader(*reader);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(XMLUni::fgXercesSchema, false);
    return reader;
}

} // namespace tazu::refhost
