#ifndef TAZU_PRINT2_DATASETSERVICETAZUDATAIMPL_H
#define TAZU_PRINT2_DATASETSERVICETAZUDATAIMPL_H

#include "tazu/print2/BaseObject.h"
#include "tazu/print2/DataField.h"
#include "tazu/print2/IPrintDaten.h"
#include "tazu/print2/PrintApi.h"

#include <functional>
#include <string>

namespace tazu::print2 {

// The service through which print classes reach the data of the PDF being
// made: the plug-in's view of the block and the lookup of data fields by
// name (a path starting with "/" or a field name the view can resolve).
class TAZU_PRINT_API DataSetServiceTAZUDataImpl : public BaseObject {
public:
    using FieldLookup = std::function<bool(const std::string&, Ptr<DataField>&)>;

    DataSetServiceTAZUDataImpl(plugin2::iface::IPrintDaten* printDaten, FieldLookup lookup);

    static const std::string& getDataSetServiceName();

    plugin2::iface::IPrintDaten* getPrintDaten() const noexcept { return printDaten_; }
    // False (and out unchanged) when no such field holds a value.
    bool getDataField(const std::string& name, Ptr<DataField>& out) const;

private:
    plugin2::iface::IPrintDaten* printDaten_;
    FieldLookup lookup_;
};

} // namespace tazu::print2

#endif
