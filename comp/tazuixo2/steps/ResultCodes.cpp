#include "tazuixo2/steps/ResultCodes.h"

namespace tazu::ixo2 {

bool isContinuableResult(int code) {
    return code == rc::OK || code == rc::HINWEISE || code == rc::FEHLER;
}

int combineResults(int accumulated, int next) {
    switch (accumulated) {
    case rc::OK:
        return next;
    case rc::HINWEISE:
        return next != rc::OK ? next : accumulated;
    case rc::FEHLER:
        return (next == rc::OK || next == rc::HINWEISE) ? accumulated : next;
    default:
        return accumulated;
    }
}

} // namespace tazu::ixo2
