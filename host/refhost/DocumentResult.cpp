#include "refhost/DocumentResult.h"

#include <map>

namespace tazu::refhost {

int exitStatusOf(int result) {
    if (result == 0)
        return 0;
    if (result == 610001002 || result == 610001003)
        return 1;
    return 2;
}

std::string describeResult(int result) {
    static const std::map<int, const char*> texts = {
        {kHostFailure, "not processed"},
        {0, "ok"},
        {610001001, "nothing to print, or a runtime error"},
        {610001002, "errors found"},
        {610001003, "hints found"},
        {610001008, "no select-list data"},
        {610001014, "working directory not determinable"},
        {610001017, "data not in the expected form"},
        {610001019, "test date set for a real case"},
        {610001026, "compressed data part too large"},
        {610001032, "internal error"},
        {610001038, "invalid tax-office number in the receiver"},
        {610001044, "payload version does not fit"},
        {610001053, "file path or attributes not readable"},
        {610001528, "invalid Land code in the receiver"},
        {610001861, "test date cannot be evaluated"},
        {610001863, "operation not offered"},
        {610001865, "ticket occurs more than once"},
        {610001869, "receiver errors"},
        {610301001, "no payload reader"},
        {610301006, "document or payload cannot be read"},
        {610301106, "inserted-field marker"},
        {610301109, "several Nutzdaten in one block"},
        {610301110, "more than one data block"},
        {610301115, "too many data blocks"},
        {610301200, "attachment version or Zusatz/Info not allowed"},
        {610301252, "no DatenTeil"},
        {610501004, "PDF cannot be written"},
    };
    const auto it = texts.find(result);
    if (it != texts.end())
        return it->second;
    if (result >= 610301170 && result <= 610301176)
        return "document-retrieval data errors";
    return std::string();
}

} // namespace tazu::refhost
