#ifndef TAZU_IXO2_STEPS_READNUTZDATEN_H
#define TAZU_IXO2_STEPS_READNUTZDATEN_H

#include "ruleruntime/meta/IXMLReader.h"
#include "tazu/plugin2/iface/IHostContext.h"
#include "tazu/plugin2/iface/IProcessingRequest.h"

#include <cstddef>

namespace tazu::ixo2 {

class IXODaten;
class IxoLoggerAdapter;

// Reads the transfer document of the request into a new IXONutzdatenListe
// (one block per Nutzdatenblock, IXOEErklDaten when exml is set) and hands
// it and the DatenTeil range to the request. Runs on the calling thread
// alone, in one pass over the document: the payload reader hears each
// payload's parse events from the query pass, or, where they could differ
// from a parse of the payload alone, parses its bytes when the pass has
// read the block whole. Codes: 0, 610301252 no
// DatenTeil, 610301006 unreadable, 610301109 several Nutzdaten in a block,
// 610301001 no reader, 610001001 runtime error while reading a payload.
int readNutzdaten(plugin2::iface::IHostContext* context, plugin2::iface::IProcessingRequest& request,
                  const morvelrules_48_0::IXMLReader* reader, bool exml);

// Reads one payload (the content of a Nutzdaten element) into the block;
// nutzdatenIdx is the 1-based block number.
int readXml(plugin2::iface::IHostContext* context, const char* payload, std::size_t length, int nutzdatenIdx,
            const morvelrules_48_0::IXMLReader& reader, IXODaten& block, bool exml);

// The same with the runtime's logger given, so that a caller reading many
// payloads asks the host for the debug setting once.
int readPayload(IxoLoggerAdapter& logger, const char* payload, std::size_t length, int nutzdatenIdx,
                const morvelrules_48_0::IXMLReader& reader, IXODaten& block, bool exml);

} // namespace tazu::ixo2

#endif
