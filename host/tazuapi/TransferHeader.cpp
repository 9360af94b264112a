/*
 * Each setter copies its text and raises a flag, so setting an empty text still counts as set.
 */
#include "tazuapi/TransferHeader.h"

namespace tazu::host {

void TransferHeader::setEmpfaengerId(const std::string& id) {
    empfaengerId_ = id;
    empfaengerIdSet_ = true;
}

void TransferHeader::setEmpfaenger(const std::string& empfaenger) {
    empfaenger_ = empfaenger;
    empfaengerSet_ = true;
}

} // namespace tazu::host
