/*
 * Declares a version value of four leading numbers with its parsing, text form and ordering, and
 * functions that hand out the API, file and product versions.
 */
#ifndef TAZU_UTIL_VERSION_H
#define TAZU_UTIL_VERSION_H

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace tazu::util {

// The API version the plug-ins report to the host.
std::string getApiVersionString();

// A comma- or dot-separated version text such as "39, 2, 6, 0".
class Version {
public:
    Version();
    explicit Version(const std::string& text);
    explicit Version(const char* text);
    Version(std::int16_t first, std::int16_t second, std::int16_t third, std::int16_t fourth);
    virtual ~Version() = default;
    // Declaring the copy operations leaves the class without implicit moves, so moving from a
    // Version copies it and the source keeps its components.
    Version(const Version&) = default;
    Version& operator=(const Version&) = default;

    // Replaces the earlier components completely.
    void parse(const std::string& text);
    std::string toString() const;
    static int compare(const Version& a, const Version& b);

    void setFirst(std::int16_t v) { components_[0] = v; }
    void setSecond(std::int16_t v) { components_[1] = v; }
    void setThird(std::int16_t v) { components_[2] = v; }
    void setFourth(std::int16_t v) { components_[3] = v; }

    const std::vector<std::int16_t>& components() const { return components_; }

private:
    // Holds at least four entries after every constructor and every parse. The setters, toString
    // and compare index 0 to 3 on the strength of that.
    std::vector<std::int16_t> components_;
};

bool operator==(const Version& a, const Version& b);
bool operator!=(const Version& a, const Version& b);
bool operator<(const Version& a, const Version& b);
bool operator<=(const Version& a, const Version& b);
bool operator>(const Version& a, const Version& b);
bool operator>=(const Version& a, const Version& b);
std::ostream& operator<<(std::ostream& out, const Version& v);

std::unique_ptr<Version> getFileVersion();
std::unique_ptr<Version> getProductVersion();

} // namespace tazu::util

#endif
