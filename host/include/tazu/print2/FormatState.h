#ifndef TAZU_PRINT2_FORMATSTATE_H
#define TAZU_PRINT2_FORMATSTATE_H

#include "tazu/print2/BaseObject.h"
#include "tazu/print2/FormatStateVariables.h"
#include "tazu/print2/PrintApi.h"

#include <map>
#include <string>
#include <vector>

namespace tazu::print2 {

class DataSetServiceTAZUDataImpl;

// The engine's state at the current template position, handed to every
// print class: the variable stores by scope and the named services.
class TAZU_PRINT_API FormatState {
public:
    static constexpr int SCOPE_GLOBAL = 1;
    static constexpr int SCOPE_LOCAL = 2;

    FormatState();

    // The innermost store of the scope; false when there is none.
    bool getVariables(int scope, Ptr<FormatStateVariables>& out) const;
    // The store of the enclosing block (for the local scope the store that
    // outlives the current data item); false when there is none.
    bool getBlockVariables(int scope, Ptr<FormatStateVariables>& out) const;
    bool getService(const std::string& name, Ptr<BaseObject>& out) const;
    bool getDataSetService(Ptr<DataSetServiceTAZUDataImpl>& out) const;

    // Engine side.
    void setGlobalVariables(Ptr<FormatStateVariables> globals);
    // An item scope holds the variables of one data item only.
    Ptr<FormatStateVariables> pushLocal(bool itemScope = false);
    void popLocal();
    void clearLocals();
    void setService(const std::string& name, Ptr<BaseObject> service);
    void removeService(const std::string& name);

private:
    Ptr<FormatStateVariables> globals_;
    std::vector<Ptr<FormatStateVariables>> locals_;
    std::vector<bool> itemScopes_;
    std::map<std::string, Ptr<BaseObject>> services_;
    int nextContextId_ = 1;
};

} // namespace tazu::print2

#endif
