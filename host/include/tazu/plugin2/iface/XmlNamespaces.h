#ifndef TAZU_PLUGIN2_IFACE_XMLNAMESPACES_H
#define TAZU_PLUGIN2_IFACE_XMLNAMESPACES_H

namespace tazu::plugin2::iface {

// Namespace of the transfer document (root "Morvel", schema version 11):
// TransferHeader, DatenTeil, Nutzdatenblock, NutzdatenHeader, Nutzdaten.
inline constexpr const char* kTransferNamespace = "http://tazu.example/morvel/schema/v11";

// Namespace of the select-list document (root "TazuGetAuswahlListen").
inline constexpr const char* kAuswahlListenNamespace = "http://tazu.example/schnittstelle/TazuGetAuswahlListen";

} // namespace tazu::plugin2::iface

#endif
