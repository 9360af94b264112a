#ifndef TAZU_IXO2_RULESET_FUZZING_PAYLOADMODEL_H
#define TAZU_IXO2_RULESET_FUZZING_PAYLOADMODEL_H

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "ruleruntime/meta/MetaBeschreibung.h"

namespace tazu::ixo2::fuzzing {

// A field of the tables as the payload builder uses it: its path split
// into steps, the repetitions each step allows and the edge values of its
// format.
struct ModelField {
    const morvelrules_48_0::FeldBeschreibung* beschreibung;
    std::vector<std::string> steps;
    std::vector<int> maxima;              // one per step: the container's, the field's own last
    std::vector<std::string> edgeValues;  // of its format; the common ones come besides
};

struct ModelContainer {
    std::string path;
    std::vector<std::string> steps;
    std::vector<int> maxima;
};

// The field and container tables of a data type, read once: what a
// payload of it may hold, where its elements stand among their siblings,
// and which layers of a path have no index of their own in the payload
// text (the document element where it is the first step of every path,
// and the outer level of the attachments). Borrows the tables.
class PayloadModel {
public:
    PayloadModel(const morvelrules_48_0::DatenartBeschreibung& datenart,
                 const morvelrules_48_0::FeldBeschreibung* const* feldTabellen,
                 const morvelrules_48_0::ContainerBeschreibung* container);

    const morvelrules_48_0::DatenartBeschreibung& datenart() const { return datenart_; }
    const std::vector<ModelField>& fields() const { return fields_; }
    const std::vector<ModelContainer>& containers() const { return containers_; }

    // The position of a field by its path; -1 when the tables lack it.
    int fieldNumber(const std::string& path) const;
    // The order of an element among its siblings: that of the first field
    // below it in the field table, as the form lists them.
    std::size_t rank(const std::string& path) const;
    // Whether the payload text gives the layer of this step no index.
    bool isFixedLayer(const std::vector<std::string>& steps, std::size_t layer) const;

private:
    std::vector<int> maximaOf(const std::vector<std::string>& steps, int own) const;

    const morvelrules_48_0::DatenartBeschreibung& datenart_;
    std::vector<ModelField> fields_;
    std::vector<ModelContainer> containers_;
    std::map<std::string, int> containerMaxima_;
    std::map<std::string, int> fieldNumbers_;
    std::map<std::string, std::size_t> ranks_;
};

// "/A/B/C" as {"A", "B", "C"}.
std::vector<std::string> pathSteps(const std::string& path);
// The steps up to and including the given number of them, as a path.
std::string pathOf(const std::vector<std::string>& steps, std::size_t count);

// The top-level step of the attachments, which lie beside the data type's
// document element.
inline constexpr const char* kAnhaenge = "Anhaenge";

}  // namespace tazu::ixo2::fuzzing

#endif
