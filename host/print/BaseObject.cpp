/*
 * Writes the implementation's name of the object's dynamic type when dumped.
 */
#include "tazu/print2/BaseObject.h"

#include <typeinfo>

namespace tazu::print2 {

BaseObject::~BaseObject() = default;

void BaseObject::dump(std::ostream& out) const {
    out << typeid(*this).name();
}

} // namespace tazu::print2
