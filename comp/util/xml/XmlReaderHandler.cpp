/*
 * Walks a document through SAX events and records where the values asked for by a tree of query
 * nodes lie in the input buffer. A start event extends the current path and the nodes'
 * matched-step counts; an end event, when the content's length is known, records matches and
 * shortens the path again. Raw byte scans can run alongside the events to find tag borders. The
 * same events can feed a content listener and a copy of the input with replaced contents. Path,
 * counters and open elements live in a shared context, so that a later pass can go on from there.
 */
#include "util/xml/XmlReaderHandler.h"

#include "util/xml/XmlResultSet.h"
#include "xmltext/XercesText.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/ContentHandler.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

namespace tazu::util::xml {

XERCES_CPP_NAMESPACE_USE

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The ':' of a qualified name, null for a name without prefix.
const XMLCh* colonIn(const XMLCh* name) {
    for (; *name != 0; ++name)
        if (*name == u':') return name;
    return nullptr;
}

// The root's empty pattern does not count. One unlimited node anywhere in the tree means that more
// values could still follow, so the pass may not stop early.
bool anyUnlimited(const QueryMatchNode& node) {
    if (!node.pattern.empty() && node.maximumCount == -1) return true;
    for (const auto& child : node.children)
        if (anyUnlimited(child)) return true;
    return false;
}

// The pointers lead into the children vectors, so the tree must not gain or lose nodes while the
// handler uses them.
void collect(QueryMatchNode& node, std::vector<QueryMatchNode*>& out) {
    for (auto& child : node.children) {
        out.push_back(&child);
        collect(child, out);
    }
}

bool stepMatches(const XmlPathStep& ps, const XmlPathStep& cs) {
    if (ps.index != -1 && cs.index != -1 && ps.index != cs.index) return false;
    return ps.kind == cs.kind && ps.name == cs.name;
}

// For the pattern /a/b/c and the path /a[1]/b[2]/d[1] the result is 2.
std::size_t prefixMatched(const XmlPath& pattern, const XmlPath& path) {
    std::size_t n = 0;
    while (n < pattern.size() && n < path.size() && stepMatches(pattern.steps()[n], path.steps()[n])) ++n;
    return n;
}

std::shared_ptr<XmlNodeRecords> emptyOccurrence(const QueryMatchNode& node) {
    return std::make_shared<XmlNodeRecords>(node.children.size());
}

}  // namespace

// Bytes past the end read as 0, so a short buffer needs no check of its own. sourceOffset adds the
// result to the parser's position to get an offset into data_.
std::size_t byteOrderMarkLength(const char* data, std::size_t length) {
    const auto byte = [&](std::size_t i) { return i < length ? static_cast<unsigned char>(data[i]) : 0u; };
    if (byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) return 3;
    if ((byte(0) == 0xFE && byte(1) == 0xFF) || (byte(0) == 0xFF && byte(1) == 0xFE)) return 2;
    return 0;
}

XmlReaderHandler::XmlReaderHandler(const char* data, std::size_t length, QueryMatchNode& root,
                                   XmlNodeResult& rootRecord, XmlPath stopPath, XmlParseContext& context,
                                   XmlTransformations* transformations, std::string* output)
    : data_(data),
      length_(length),
      root_(root),
      rootRecord_(rootRecord),
      stopPath_(std::move(stopPath)),
      context_(context),
      transformations_(transformations),
      output_(output),
      markLength_(byteOrderMarkLength(data, length)) {
    stopWhenSatisfied_ = !anyUnlimited(root_);
    // Gives the climb in makeCurrentRecord a record to end at.
    root_.currentRecord = &rootRecord_;
    // transformationPaths_ keeps the order of the entries, because transformAtEnd uses one index
    // for both.
    if (transformations_ != nullptr)
        for (const auto& entry : transformations_->entries()) transformationPaths_.emplace_back(entry.path);
    lastOffset_ = context_.savedOffset;
    collect(root_, nodes_);
    for (auto* node : nodes_) {
        // A pattern with gaps is listed whatever its steps are, because its progress is not
        // tracked in matched and it cannot be ruled out that way.
        bool attribute = !node->gapless;
        for (const auto& step : node->pattern.steps())
            if (step.kind == XmlPathStep::kAttribute) attribute = true;
        if (attribute) attributeNodes_.push_back(node);
    }
    // Shortcuts are taken only where the pattern state says for certain that
    // nothing below can match: every pattern without gaps, no transformation,
    // and a stop path without gaps.
    for (const auto* node : nodes_)
        if (!node->gapless) allGapless_ = false;
    mayShortcut_ = allGapless_ && output_ == nullptr;
    for (const auto& step : stopPath_.steps())
        if (step.kind == XmlPathStep::kGap) mayShortcut_ = false;
    // A pass that goes on with a started parse begins inside the document.
    for (auto* node : nodes_)
        if (node->gapless) node->matched = prefixMatched(node->pattern, context_.currentPath);
}

// Only a node whose pattern has matched all earlier steps may advance. With the pattern /a/b,
// pushing a gives 1 and pushing x leaves 1; a b below x then finds depth 2 and does not count.
void XmlReaderHandler::pushStep(const std::string& name, std::int32_t index, XmlPathStep::Kind kind) {
    context_.currentPath.push(name, index, kind);
    const std::size_t depth = context_.currentPath.size() - 1;
    const XmlPathStep& step = context_.currentPath.steps().back();
    for (auto* node : nodes_) {
        if (node->gapless && node->matched == depth && depth < node->pattern.size() &&
            stepMatches(node->pattern.steps()[depth], step))
            node->matched = depth + 1;
    }
}

// Capping matched at the new depth undoes pushStep. When x is left, a pattern that stood at 1
// stays there and can still take the next b.
void XmlReaderHandler::popStep() {
    if (context_.currentPath.empty()) return;
    context_.currentPath.pop();
    const std::size_t depth = context_.currentPath.size();
    for (auto* node : nodes_)
        if (node->matched > depth) node->matched = depth;
}

// Whether an attribute of the element just started can match any node: a
// gapless pattern must have matched the whole current path and end in one
// attribute step. Most elements of a payload are passed over this way.
bool XmlReaderHandler::attributeCouldMatch() const {
    const std::size_t depth = context_.currentPath.size();
    for (const auto* node : attributeNodes_) {
        if (!node->gapless) return true;
        if (node->matched == depth && node->pattern.size() == depth + 1 &&
            node->pattern.steps().back().kind == XmlPathStep::kAttribute)
            return true;
    }
    return false;
}

// Whether some node matches the current path exactly; without one, an
// element's end or an attribute records nothing and the walk through the
// query tree is spared.
bool XmlReaderHandler::anyFullMatch() const {
    if (!allGapless_) return true;
    const std::size_t depth = context_.currentPath.size();
    for (const auto* node : nodes_)
        if (node->matched == depth && node->pattern.size() == depth) return true;
    return false;
}

// Whether an element below the one just started could still match a node
// or reach the stop path: some pattern must have matched the whole current
// path and go on beyond it.
bool XmlReaderHandler::descendantsCanMatch() const {
    const std::size_t depth = context_.currentPath.size();
    for (const auto* node : nodes_)
        if (node->matched == depth && node->pattern.size() > depth) return true;
    // prefixMatched knows nothing of gaps. That is enough here, because mayShortcut_, which guards
    // the call, is false for a stop path with gaps.
    if (!stopPath_.empty() && stopPath_.size() > depth && prefixMatched(stopPath_, context_.currentPath) == depth)
        return true;
    return false;
}

// Gives a gapless pattern the result of XmlPath::matches without comparing names again, as matched
// already holds the number of leading steps that agree. With 2 pattern steps and 3 path steps,
// matched at 2 means inside and 1 means no match.
int XmlReaderHandler::matchOf(const QueryMatchNode& node) const {
    if (!node.gapless) return XmlPath::matches(node.pattern, context_.currentPath);
    const std::size_t patternSize = node.pattern.size();
    const std::size_t pathSize = context_.currentPath.size();
    const std::size_t common = patternSize < pathSize ? patternSize : pathSize;
    if (node.matched < common) return XmlPath::kNoMatch;
    if (patternSize == pathSize) return XmlPath::kFull;
    return patternSize < pathSize ? XmlPath::kInside : XmlPath::kNoMatch;
}

std::size_t XmlReaderHandler::sourceOffset() const {
    const XMLFilePos pos = context_.reader->getSrcOffset() + markLength_;
    // Never point beyond the caller's buffer, whatever the parser reports.
    return pos > length_ ? length_ : static_cast<std::size_t>(pos);
}

// Passes over comments, CDATA sections and processing instructions, whose text may hold a '<' that
// opens no tag. In "x<!-- <b> --><c>" the search from 0 skips the b and returns 13. Without a tag
// the result is length_.
std::size_t XmlReaderHandler::nextTagPast(std::size_t from) const {
    std::size_t p = from;
    while (p < length_) {
        const void* lt = std::memchr(data_ + p, '<', length_ - p);
        if (lt == nullptr) return length_;
        p = static_cast<std::size_t>(static_cast<const char*>(lt) - data_);
        // Nearly every '<' opens an element's start or end tag.
        const char next = p + 1 < length_ ? data_[p + 1] : '\0';
        if (next != '!' && next != '?') return p;
        // compare clips its count to the bytes left, so an opening mark cut off at the buffer's
        // end does not match and is not read past.
        const std::string_view rest(data_ + p, length_ - p);
        if (rest.compare(0, 4, "<!--") == 0)
            p = behind(p + 4, "-->");
        else if (rest.compare(0, 9, "<![CDATA[") == 0)
            p = behind(p + 9, "]]>");
        else if (rest.compare(0, 2, "<?") == 0)
            p = behind(p + 2, "?>");
        else if (rest.compare(0, 2, "<!") == 0)
            p = behind(p + 2, ">");  // refused before the root
        else
            return p;
    }
    return length_;
}

// The offset behind the first occurrence of end at or after from.
std::size_t XmlReaderHandler::behind(std::size_t from, const char* end) const {
    const std::string_view bytes(data_, length_);
    const std::size_t at = bytes.find(end, from);
    // length_ for a missing end mark ends the loop in nextTagPast.
    return at == std::string_view::npos ? length_ : at + std::strlen(end);
}

// Returns the offset of the '>' itself, not the one behind it; callers add 1 only if it is below
// length_.
std::size_t XmlReaderHandler::nextTagEnd(std::size_t from) const {
    const void* gt = from < length_ ? std::memchr(data_ + from, '>', length_ - from) : nullptr;
    return gt == nullptr ? length_ : static_cast<std::size_t>(static_cast<const char*>(gt) - data_);
}

// Moves the byte cursor over one start tag and leaves its borders in tagStart_ and afterTag_. It
// must run once per start event: a missed or extra call would pair later events with the wrong
// tags.
void XmlReaderHandler::rawStartTag(bool withAttributes) {
    tagStart_ = nextStartTag(cursor_);
    // The tag ends at the first '>' outside its attribute values; a tag
    // without attributes (namespace declarations are reported as such) has
    // no value to hold one.
    std::size_t p = tagStart_ + 1;
    if (!withAttributes) {
        p = nextTagEnd(p);
    } else {
        // A quote jumps to its partner, so a '>' inside a value is passed over. In "<a x='1>2'>"
        // the quotes are at 5 and 9, the tag ends at 10 and afterTag_ becomes 11.
        while (p < length_ && data_[p] != '>') {
            if (data_[p] == '"' || data_[p] == '\'') {
                const void* close = std::memchr(data_ + p + 1, data_[p], length_ - p - 1);
                p = close == nullptr ? length_ : static_cast<std::size_t>(static_cast<const char*>(close) - data_);
            }
            ++p;
        }
    }
    afterTag_ = p < length_ ? p + 1 : length_;
    // A '/' right before the '>' marks an empty-element tag, for which the parser reports an end
    // event as well; the flag tells rawEndTag.
    emptyTagOpen_ = p < length_ && p > tagStart_ && data_[p - 1] == '/';
    cursor_ = afterTag_;
}

// "<b/>" yields two events but is one tag in the bytes, so its end event must not move the cursor.
// Searching on would take a tag that belongs to a later event.
void XmlReaderHandler::rawEndTag() {
    if (emptyTagOpen_) {
        // tagStart_ and afterTag_ still hold the empty-element tag.
        emptyTagOpen_ = false;
        return;
    }
    tagStart_ = nextTag(cursor_);
    const std::size_t gt = nextTagEnd(tagStart_);
    afterTag_ = gt < length_ ? gt + 1 : length_;
    cursor_ = afterTag_;
}

// Elements below a passed-over one only raise a level count, apart from being handed on: a
// listener's handler must get the whole content, even where no query node can match.
void XmlReaderHandler::startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                                    const Attributes& attrs) {
    const XMLSize_t attributeCount = attrs.getLength();
    if (findTagStarts_) rawStartTag(attributeCount > 0);  // every tag, to keep the cursor in step
    if (skipping_) {
        // The element whose content is passed over counts in counterDepth.
        if (context_.counterDepth + ++skippedLevels_ > kMaxElementDepth) throw DocumentTooDeep();
        if (handedOn_.handler != nullptr) handOnStart(uri, localname, qname, attrs, attributeCount);
        return;
    }
    startWalked(uri, localname, qname, attrs, attributeCount);
}

void XmlReaderHandler::startWalked(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname,
                                   const Attributes& attrs, XMLSize_t attributeCount) {
    // Both depth checks allow the same nesting. With a limit of 3, depth 2 lets one more element
    // in here; for passed-over elements 2 + 1 is still allowed and 2 + 2 throws.
    if (context_.counterDepth >= kMaxElementDepth) throw DocumentTooDeep();
    // Runs before offerContent, so an element whose content is handed on is not itself reported to
    // the handler.
    if (handedOn_.handler != nullptr) handOnStart(uri, localname, qname, attrs, attributeCount);
    if (findTagStarts_) {
        lastOffset_ = tagStart_;
        if (rootStarts_) {
            // Taken out and cleared before the call, so that it runs for one element only, the
            // first one walked.
            const auto rootStarts = std::move(rootStarts_);
            rootStarts_ = nullptr;
            rootStarts(lastOffset_);
        }
    }
    const std::string name = xmltext::toUtf8(localname);
    auto& counters = context_.siblingCounters;
    // The list at counterDepth holds the names and counts seen so far among the children of the
    // innermost open element. Children b, c, b get the positions 1, 1 and 2.
    if (counters.size() <= context_.counterDepth) counters.resize(context_.counterDepth + 1);
    auto& counter = counters[context_.counterDepth];
    std::int32_t position = 1;
    bool found = false;
    for (auto& entry : counter) {
        if (entry.first == name) {
            position = ++entry.second;
            found = true;
            break;
        }
    }
    if (!found) counter.emplace_back(name, 1);
    pushStep(name, position, XmlPathStep::kElement);
    ++context_.counterDepth;
    // This resize may move the lists, so counter must not be used after it.
    if (counters.size() <= context_.counterDepth) counters.resize(context_.counterDepth + 1);
    // Starts the children of this element at position 1 again; otherwise they would go on from the
    // counts left by the children of an earlier sibling.
    counters[context_.counterDepth].clear();

    const std::size_t contentStart = findTagStarts_ ? afterTag_ : sourceOffset();
    const std::size_t tagStart = lastOffset_ > length_ ? length_ : lastOffset_;
    // endWalked needs both offsets to cut out the content and the whole element.
    context_.openElements.push_back({contentStart, tagStart});
    // One handler at a time: elements inside content that is already handed on are not offered.
    if (listener_ != nullptr && handedOn_.handler == nullptr) offerContent();

    // Attributes of the element at the stop path are left unrecorded by this pass.
    const bool stopPathReached = !stopPath_.empty() && XmlPath::isFullMatch(stopPath_, context_.currentPath);
    if (!stopPathReached && attributeCount > 0 && attributeCouldMatch()) {
        bool stopNow = false;
        scanAttributes(attrs, tagStart, stopNow);
        if (stopNow) {
            // Keep the stacks in step so that a later pass can go on.
            context_.namespaceStack.emplace_back();
            return;
        }
    }
    // This element's declarations arrived before its start event and lie in the map below the new
    // one, which takes those of its children. Attributes are scanned before this line, so that
    // recordMatch finds the element's own declarations on top.
    context_.namespaceStack.emplace_back();
    if (output_ != nullptr) transformAtStart(contentStart);
    if (stopPathReached) stop_ = true;
    // A pass that stops here leaves the context at this element; the pass
    // that goes on walks its content in full.
    if (mayShortcut_ && !stop_ && !descendantsCanMatch()) {
        // From here to this element's end, the path, sibling counters, open elements and namespace
        // maps stay as they are; only levels are counted.
        skipping_ = true;
        skippedLevels_ = 0;
    }
}

// Pairs the n-th attribute the parser reports with the n-th quoted value in the tag's bytes,
// because a recorded value is the raw text between the quotes. In "<a id='7'>" the quote is at 6,
// the value runs from 7 to 8 and the next search starts at 9.
void XmlReaderHandler::scanAttributes(const Attributes& attrs, std::size_t tagStart, bool& stopNow) {
    std::size_t pos = tagStart;
    auto find = [&](auto pred) {
        std::size_t p = pos;
        while (p < length_ && !pred(data_[p])) ++p;
        return p < length_ ? p : pos;  // a scan that finds nothing stays put
    };
    pos = find([](char c) { return c == '<'; });
    pos = find([](char c) { return isSpace(c) || c == '>'; });
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        pos = find([](char c) { return !isSpace(c); });
        pos = find([](char c) { return isSpace(c) || c == '='; });
        pos = find([](char c) { return c == '"' || c == '\''; });
        // Start and end stay equal, an empty value, if no quote is found.
        std::size_t valueStart = pos;
        std::size_t valueEnd = pos;
        if (pos < length_ && (data_[pos] == '"' || data_[pos] == '\'')) {
            const char quote = data_[pos];
            valueStart = pos + 1;
            std::size_t p = valueStart;
            while (p < length_ && data_[p] != quote) ++p;
            valueEnd = p;
            pos = p < length_ ? p + 1 : length_;
        }
        const std::string name = xmltext::toUtf8(attrs.getLocalName(i));
        // As a path step the attribute goes through the same matching as an element. It must come
        // off before the next one is pushed, or that one would seem nested in it.
        pushStep(name, -1, XmlPathStep::kAttribute);
        // An attribute has no tags of its own, so its outer range is passed as empty.
        const bool recorded = anyFullMatch() && recordMatch(root_, valueStart, valueEnd - valueStart, 0, 0);
        popStep();
        if (recorded && stopWhenSatisfied_ && allSatisfied()) {
            stop_ = true;
            stopNow = true;
            return;
        }
    }
}

// A level count of 0 means that the end belongs to the element where passing over began. If x
// holds only y, the start of y raises the count to 1 and its end lowers it to 0; the end of x is
// then walked.
void XmlReaderHandler::endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) {
    if (findTagStarts_) rawEndTag();
    // The element whose content is handed on ends at depth 0.
    const bool handedOnEnds = handedOn_.handler != nullptr && handedOn_.depth == 0;
    if (handedOn_.handler != nullptr && !handedOnEnds) handOnEnd(uri, localname, qname);
    if (skipping_) {
        if (skippedLevels_ > 0) {
            --skippedLevels_;
            return;
        }
        skipping_ = false;  // the element whose content was passed over ends
    }
    endWalked(qname, handedOnEnds);
}

// Undoes startWalked. Matching and transformAtEnd need the element still on the path, so popStep
// comes after them. Inner elements end first, so values of child nodes are recorded before the
// value of the node around them.
void XmlReaderHandler::endWalked(const XMLCh* qname, bool handedOnEnds) {
    if (context_.openElements.empty()) return;
    const XmlParseContext::OpenElement open = context_.openElements.back();
    // With tag scanning on, "<a>xy</a>" has its content at 3, its end tag at 5 and endOffset 9, so
    // the content length is 2. In "<a/>" the content starts behind the tag's own start, which
    // gives 0.
    const std::size_t endOffset = findTagStarts_ ? afterTag_ : sourceOffset();
    if (findTagStarts_) lastOffset_ = tagStart_;
    const std::size_t last = lastOffset_ > length_ ? length_ : lastOffset_;
    const std::size_t contentLength = open.contentStart < last ? last - open.contentStart : 0;
    // Brings the map with this element's own declarations to the top for recordMatch;
    // endPrefixMapping removes them only afterwards.
    if (!context_.namespaceStack.empty()) context_.namespaceStack.pop_back();
    // Keeps the unsigned difference of the outer offsets in recordMatch from wrapping round.
    const std::size_t outerEnd = endOffset < open.tagStart ? open.tagStart : endOffset;
    if (handedOnEnds) closeHandedOn(open.contentStart, contentLength);
    if (anyFullMatch() && recordMatch(root_, open.contentStart, contentLength, open.tagStart, outerEnd) &&
        stopWhenSatisfied_ && allSatisfied())
        stop_ = true;
    context_.openElements.pop_back();
    if (output_ != nullptr) transformAtEnd(xmltext::toUtf8(qname), endOffset);
    popStep();
    // The counts at the parent's level are kept, so later siblings go on from them.
    if (context_.counterDepth > 0) --context_.counterDepth;
}

// Values are cut out of the input by offset, not collected from text events, so this callback and
// the next two only pass events on.
void XmlReaderHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    if (handedOn_.handler != nullptr) handedOn_.handler->characters(chars, length);
}

void XmlReaderHandler::ignorableWhitespace(const XMLCh* const chars, const XMLSize_t length) {
    if (handedOn_.handler != nullptr) handedOn_.handler->ignorableWhitespace(chars, length);
}

void XmlReaderHandler::processingInstruction(const XMLCh* const target, const XMLCh* const data) {
    if (handedOn_.handler != nullptr) handedOn_.handler->processingInstruction(target, data);
}

// Offers the listener the content of an element that matches a node
// directly below a top-level node, inside an occurrence of that node.
void XmlReaderHandler::offerContent() {
    const std::size_t depth = context_.currentPath.size();
    for (std::size_t t = 0; t < root_.children.size(); ++t) {
        const QueryMatchNode& top = root_.children[t];
        // The top-level node must match a proper ancestor of the current element, hence a pattern
        // shorter than the path.
        if (!top.gapless || top.matched != top.pattern.size() || top.pattern.size() >= depth) continue;
        for (std::size_t c = 0; c < top.children.size(); ++c) {
            const QueryMatchNode& child = top.children[c];
            if (!child.gapless || child.matched != depth || child.pattern.size() != depth) continue;
            // The occurrence under way is the one after those recorded.
            const std::size_t occurrence =
                rootRecord_.occurrences.empty() ? 0 : (*rootRecord_.occurrences.front())[t].values.size();
            // An occurrence beyond the maximum will not be recorded, so its content is not offered
            // either.
            if (!top.belowMaximum(occurrence)) continue;
            // With a null handler the search goes on to the next matching node; the first handler
            // given ends it.
            XERCES_CPP_NAMESPACE::ContentHandler* handler = listener_->contentHandler(t, occurrence, c);
            if (handler == nullptr) continue;
            handedOn_.handler = handler;
            handedOn_.node = t;
            handedOn_.occurrence = occurrence;
            handedOn_.child = c;
            handedOn_.depth = 0;
            handedOn_.prefixes.clear();
            handedOn_.defaultDeclarations = 0;
            handedOn_.bare = true;
            handedOn_.topElements = 0;
            handedOn_.firstTopStart = handedOn_.lastTopEnd = 0;
            return;
        }
    }
}

bool XmlReaderHandler::declaredInside(std::u16string_view prefix) const {
    for (const auto& declared : handedOn_.prefixes)
        if (declared == prefix) return true;
    return false;
}

// Whether the prefix of a qualified name would be bound in a parse of the
// content alone: none, "xml", or one declared inside.
bool XmlReaderHandler::prefixKnownInside(const XMLCh* qname, bool& unprefixed) const {
    const XMLCh* colon = colonIn(qname);
    unprefixed = colon == nullptr;
    if (unprefixed) return true;
    const std::u16string_view prefix(qname, static_cast<std::size_t>(colon - qname));
    return prefix == u"xml" || declaredInside(prefix);
}

// Without a default namespace declared inside, an unprefixed element of the
// content alone is in no namespace.
const XMLCh* XmlReaderHandler::unprefixedUriInside(const XMLCh* uri) const {
    return handedOn_.defaultDeclarations > 0 ? uri : XMLUni::fgZeroLenString;
}

void XmlReaderHandler::handOnStart(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname,
                                   const Attributes& attrs, XMLSize_t count) {
    HandedOn& h = handedOn_;
    // Counts only elements that lie directly in the content. Their number and the start of the
    // first one help closeHandedOn decide whether the content can stand as a document.
    if (h.depth == 0 && ++h.topElements == 1)
        h.firstTopStart = findTagStarts_ ? tagStart_ : (lastOffset_ > length_ ? length_ : lastOffset_);
    ++h.depth;
    // A qualified name that is its own local name has no prefix (Xerces
    // hands an unprefixed name over so); any other is looked at.
    bool unprefixed = qname == localname;
    // One name whose prefix is bound only outside clears bare for the whole content.
    if (!unprefixed && !prefixKnownInside(qname, unprefixed)) h.bare = false;
    if (unprefixed) uri = unprefixedUriInside(uri);
    h.handler->startElement(uri, localname, qname, count == 0 ? attrs : attributesInside(attrs, count));
}

// The attributes as a parse of the content alone reports them: without the
// namespace declarations among them.
const Attributes& XmlReaderHandler::attributesInside(const Attributes& attrs, XMLSize_t count) {
    // The parser's own list is passed on unless a declaration turns up, so the filtering wrapper
    // is set up only when needed and once per element.
    const Attributes* handed = &attrs;
    for (XMLSize_t i = 0; i < count; ++i) {
        const XMLCh* name = attrs.getQName(i);
        if (AttributesWithoutDeclarations::isDeclaration(name)) {
            if (handed == &attrs) {
                attributesHandedOn_.reset(attrs);
                handed = &attributesHandedOn_;
            }
        } else {
            bool plain = false;
            if (!prefixKnownInside(name, plain)) handedOn_.bare = false;
        }
    }
    return *handed;
}

void XmlReaderHandler::handOnEnd(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname) {
    HandedOn& h = handedOn_;
    // Mirrors handOnStart. Declarations end after the end event, so the default count is the same
    // as at the start and both events carry the same URI.
    if (qname == localname || colonIn(qname) == nullptr) uri = unprefixedUriInside(uri);
    h.handler->endElement(uri, localname, qname);
    // Overwritten by each element directly in the content, so the end of the last one remains.
    if (--h.depth == 0) h.lastTopEnd = findTagStarts_ ? afterTag_ : sourceOffset();
}

// Whether the bytes hold only white space, comments and processing
// instructions, as a document may around its root element. Only for
// encodings in which markup is found by byte; in others (UTF-16) the
// answer is false.
bool XmlReaderHandler::onlyMarkupAround(std::size_t from, std::size_t to) const {
    if (to > length_) to = length_;
    // The view ends at to, so a comment or instruction must close inside the range to be accepted.
    const std::string_view bytes(data_, to);
    std::size_t p = from;
    while (p < to) {
        if (isSpace(bytes[p])) {
            ++p;
        } else if (bytes.compare(p, 4, "<!--") == 0) {
            const std::size_t close = bytes.find("-->", p + 4);
            if (close == std::string_view::npos) return false;
            p = close + 3;
        } else if (bytes.compare(p, 2, "<?") == 0) {
            const std::size_t close = bytes.find("?>", p + 2);
            if (close == std::string_view::npos) return false;
            p = close + 2;
        } else {
            return false;
        }
    }
    // Fails when from already lay behind to.
    return p == to;
}

// asDocument needs exactly one top element with only white space, comments and instructions on
// both sides: "<!--n--><p/>" passes, "<p/><q/>" and "t<p/>" do not.
void XmlReaderHandler::closeHandedOn(std::size_t contentStart, std::size_t length) {
    HandedOn& h = handedOn_;
    XmlContentAlone alone;
    alone.inBareElement = h.bare;
    alone.asDocument = h.bare && h.topElements == 1 && onlyMarkupAround(contentStart, h.firstTopStart) &&
                       onlyMarkupAround(h.lastTopEnd, contentStart + length);
    // Cleared before the listener is called, so that the end of this element's own declarations is
    // not passed to the handler and a later element can be offered.
    h.handler = nullptr;
    listener_->contentEnded(h.node, h.occurrence, h.child, data_ + contentStart, length, alone);
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) {
    // Declarations come before the start of the element that makes them:
    // those of the handed-on element itself are not inside it.
    if (handedOn_.handler != nullptr) {
        handedOn_.prefixes.emplace_back(prefix);
        // The empty prefix declares a default namespace; the count tells unprefixedUriInside
        // whether one is in force.
        if (*prefix == 0) ++handedOn_.defaultDeclarations;
        handedOn_.handler->startPrefixMapping(prefix, uri);
    }
    // A declaration below a passed-over element is in scope only there.
    if (skipping_) return;
    if (context_.namespaceStack.empty()) context_.namespaceStack.emplace_back();
    context_.namespaceStack.back()[xmltext::toUtf8(prefix)] = xmltext::toUtf8(uri);
}

void XmlReaderHandler::endPrefixMapping(const XMLCh* const prefix) {
    // They end behind the end of their element, so that those of the
    // handed-on element come after its content is closed.
    if (handedOn_.handler != nullptr) {
        auto& prefixes = handedOn_.prefixes;
        // Searched from the back, so that a prefix declared again deeper down loses its innermost
        // entry first.
        for (auto it = prefixes.rbegin(); it != prefixes.rend(); ++it) {
            if (*it == std::u16string_view(prefix)) {
                // base() of a reverse iterator points one past its element, hence the std::next.
                prefixes.erase(std::next(it).base());
                if (*prefix == 0) --handedOn_.defaultDeclarations;
                break;
            }
        }
        handedOn_.handler->endPrefixMapping(prefix);
    }
    if (skipping_) return;
    if (context_.namespaceStack.empty()) return;
    // endWalked has popped the element's own map, so the top is the one startPrefixMapping filled.
    context_.namespaceStack.back().erase(xmltext::toUtf8(prefix));
}

void XmlReaderHandler::fatalError(const SAXParseException& e) {
    throw SAXParseException(e);
}

// Throwing here ends the parse when a document type declaration is reported.
void XmlReaderHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    throw DoctypeRefused();
}

InputSource* XmlReaderHandler::resolveEntity(const XMLCh* const, const XMLCh* const) {
    // Nothing outside the buffer is ever read.
    throw DoctypeRefused();
}

// Descends through nodes that match an ancestor and records at those that match exactly. With a
// node /a/b, its child /a/b/c and the path /a[1]/b[1]/c[1], the first is inside and the second
// full. The callers check for satisfaction only if something was recorded.
bool XmlReaderHandler::recordMatch(QueryMatchNode& node, std::size_t offset, std::size_t length,
                                   std::size_t outerOffset, std::size_t outerEnd) {
    bool recorded = false;
    for (auto& child : node.children) {
        const int m = matchOf(child);
        if (m == XmlPath::kInside) {
            if (recordMatch(child, offset, length, outerOffset, outerEnd)) recorded = true;
        } else if (m == XmlPath::kFull) {
            if (child.currentRecord == nullptr) makeCurrentRecord(child);
            XmlNodeResult& record = *child.currentRecord;
            if (child.belowMaximum(record.values.size())) {
                // Stays null when the element declares nothing itself; otherwise it holds a copy,
                // since the map on the stack changes as the walk goes on.
                std::shared_ptr<const NamespaceMap> namespaces;
                if (!context_.namespaceStack.empty() && !context_.namespaceStack.back().empty())
                    namespaces = std::make_shared<const NamespaceMap>(context_.namespaceStack.back());
                record.values.push_back({RawValue(data_ + offset, length),
                                         RawValue(data_ + outerOffset, outerEnd - outerOffset), std::move(namespaces)});
                // Keeps occurrences[i] paired with values[i]. If a child node matched inside this
                // element, makeCurrentRecord has already added the occurrence; if none did, an
                // empty one is added here.
                if (!child.children.empty() && record.occurrences.size() < record.values.size())
                    record.occurrences.push_back(emptyOccurrence(child));
                if (!child.children.empty()) {
                    // Only top-level nodes are reported; the node's index follows from its address
                    // in the children vector.
                    if (listener_ != nullptr && &node == &root_)
                        listener_->occurrenceEnded(
                            static_cast<std::size_t>(&child - root_.children.data()), record.values.size() - 1,
                            XmlResultSet(record.occurrences.back(), *listenerTranscoder_, encodingDeclared_));
                    // Clears the pointer of child itself too. The next match below it must then
                    // climb past child, which makes makeCurrentRecord open a new occurrence. Were
                    // only the nodes below cleared, their values would land in the occurrence just
                    // finished.
                    clearRecords(child);
                }
                recorded = true;
            }
        }
    }
    return recorded;
}

// Climbs to the nearest ancestor that has a record, then works down again, because a node's record
// lies in the last occurrence of its parent's record.
void XmlReaderHandler::makeCurrentRecord(QueryMatchNode& node) {
    std::vector<QueryMatchNode*>& chain = chain_;
    chain.clear();
    QueryMatchNode* a = &node;
    while (a->currentRecord == nullptr && a->parent != nullptr) {
        chain.push_back(a);
        a = a->parent;
    }
    if (a->currentRecord == nullptr) a->currentRecord = &rootRecord_;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        QueryMatchNode* child = *it;
        QueryMatchNode* p = child->parent;
        XmlNodeResult& parentRecord = *p->currentRecord;
        // Below the ancestor where the climb ended, each level opens a new occurrence. At that
        // ancestor the last occurrence is still under way and is used again, unless there is none
        // yet.
        if (p != a || parentRecord.occurrences.empty()) parentRecord.occurrences.push_back(emptyOccurrence(*p));
        const std::size_t position = static_cast<std::size_t>(child - p->children.data());
        XmlNodeResult& record = (*parentRecord.occurrences.back())[position];
        record.name = child->sharedName;
        // The pointer stays good when occurrences grows, since that vector holds shared pointers
        // and the records themselves do not move.
        child->currentRecord = &record;
    }
}

void XmlReaderHandler::clearRecords(QueryMatchNode& node) {
    node.currentRecord = nullptr;
    for (auto& child : node.children) clearRecords(child);
}

// Holds when each node with a pattern has reached its maximum; a node without a current record
// counts as not there yet. The callers ask only when stopWhenSatisfied_ is set, that is, when no
// node is unlimited.
bool XmlReaderHandler::satisfied(const QueryMatchNode& node) const {
    if (!node.pattern.empty()) {
        if (node.currentRecord == nullptr || node.belowMaximum(node.currentRecord->values.size())) return false;
    }
    for (const auto& child : node.children)
        if (!satisfied(child)) return false;
    return true;
}

// Copies the pending input up to the end of the start tag and leaves writtenPosition at the start
// of the content, which waits for transformAtEnd. A second transformation with the same path finds
// nothing left to copy.
void XmlReaderHandler::transformAtStart(std::size_t contentStart) {
    for (std::size_t i = 0; i < transformationPaths_.size(); ++i) {
        if (!XmlPath::isFullMatch(transformationPaths_[i], context_.currentPath)) continue;
        if (context_.writtenPosition < contentStart)
            output_->append(data_ + context_.writtenPosition, contentStart - context_.writtenPosition);
        context_.writtenPosition = contentStart;
    }
}

// Replaces the pending content. For "<a>xy</a>" with the new content Z, the start tag is already
// copied, Z is appended and writtenPosition moves from 3 to 5, so the old text is left out and the
// end tag is still pending.
void XmlReaderHandler::transformAtEnd(const std::string& qualifiedName, std::size_t endOffset) {
    auto& entries = transformations_->entries();
    const std::size_t last = lastOffset_ > length_ ? length_ : lastOffset_;
    for (std::size_t i = 0; i < transformationPaths_.size(); ++i) {
        if (!XmlPath::isFullMatch(transformationPaths_[i], context_.currentPath)) continue;
        std::size_t& written = context_.writtenPosition;
        const std::string oldContent = written < last ? std::string(data_ + written, last - written) : std::string();
        const std::string newContent = entries[i].function->transform(oldContent);
        if (!oldContent.empty()) {
            // The output's size before the append is where the new content begins, so the entry
            // holds its place and length in the output, not in the input.
            entries[i].written.emplace_back(output_->size(), newContent.size());
            output_->append(newContent);
            written = last;
        } else if (!newContent.empty() && written > last) {
            // An empty-element tag, already copied whole: open it up.
            if (output_->size() >= 2 && output_->compare(output_->size() - 2, 2, "/>") == 0)
                output_->resize(output_->size() - 2);
            // For "<a/>" and the new content Z, writtenPosition is 4 and last is 0. The "/>" is
            // dropped and ">Z</a>" appended. The qualified name is used so that a prefix in the
            // start tag appears in the end tag too.
            output_->push_back('>');
            entries[i].written.emplace_back(output_->size(), newContent.size());
            output_->append(newContent);
            output_->append("</" + qualifiedName + ">");
            written = endOffset;
        } else if (!newContent.empty()) {
            // In "<a></a>" writtenPosition equals last: the new content goes between the tags and
            // no input is passed over.
            entries[i].written.emplace_back(output_->size(), newContent.size());
            output_->append(newContent);
        }
    }
}

}  // namespace tazu::util::xml
