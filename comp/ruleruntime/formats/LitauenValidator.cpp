#include "ruleruntime/formats/LitauenValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool LitauenValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (!ziffern(national, d)) return false;
    if (d.size() == 9) {
        if (d[7] != 1) return false;
        static const int w1[] = {1, 2, 3, 4, 5, 6, 7, 8};
        static const int w2[] = {3, 4, 5, 6, 7, 8, 9, 1};
        int s1 = 0;
        int s2 = 0;
        for (int i = 0; i < 8; ++i) {
            s1 += w1[i] * d[i];
            s2 += w2[i] * d[i];
        }
        return d[8] == s1 % 11 || d[8] == (s2 % 11) % 10;
    }
    if (d.size() == 12) {
        if (d[10] != 1) return false;
        static const int w1[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2};
        static const int w2[] = {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4};
        int s1 = 0;
        int s2 = 0;
        for (int i = 0; i < 11; ++i) {
            s1 += w1[i] * d[i];
            s2 += w2[i] * d[i];
        }
        return d[11] == s1 % 11 || d[11] == (s2 % 11) % 10;
    }
    return false;
}

std::string LitauenValidator::getLaendercode() const { return "LT"; }

}  // namespace morvelrules_48_0
