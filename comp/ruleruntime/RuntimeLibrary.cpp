// The runtime's version, as it appears in the data types' namespaces and
// in the "IXO Runtime-Version" property of every registration.
namespace morvelrules_48_0 {
extern const char* const kRuntimeVersion;
const char* const kRuntimeVersion = "48_0";
}
