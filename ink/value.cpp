/*
 * Implements the out-of-line half of Value: building values, converting them to numbers, truth
 * values and text, and comparing them. Each operation switches on the type tag and reads the field
 * that type uses: i_ for bools and ints, f_ for floats, the sp_/sn_ view for text and paths, own_
 * for list data. Everything shown in list order goes through ListData::ordered(), so printing and
 * listItems() agree. A list may have no data behind it, so the list branches test for that before
 * they dereference.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ink/internal.hpp"

namespace ink {
namespace detail {

// Sorts a copy by value, then by origin name, leaving items as they are. Values 2 from Y, 2 from X
// and 1 from Y come out as 1, X's 2, Y's 2; full ties keep their stored order.
std::vector<ListKey> ListData::ordered() const {
    std::vector<ListKey> out = items;
    std::stable_sort(out.begin(), out.end(), [this](const ListKey& a, const ListKey& b) {
        int32_t va = valueOf(a), vb = valueOf(b);
        if (va != vb) return va < vb;
        return originOf(a) < originOf(b);
    });
    return out;
}

// Floats print as a single-precision value with at most seven significant digits, the way the
// reference runtime's platform formats them ("0.6666667", "2.5", "1E+07").
std::string formatFloat(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0.0f and so prints "0"; the format below would give "-0".
    if (f == 0.0f) return "0";
    char buf[48];
    // G drops trailing zeros and turns to an exponent once seven digits cannot hold the integer
    // part: 1234567 stays "1234567", 12345678 becomes "1.234568E+07".
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(f));
    return buf;
}

}  // namespace detail

using detail::Access;

Value Value::fromBool(bool b) {
    Value v;
    v.t_ = ValueType::Bool;
    v.i_ = b ? 1 : 0;
    return v;
}
Value Value::fromInt(int32_t i) {
    Value v;
    v.t_ = ValueType::Int;
    v.i_ = i;
    return v;
}
Value Value::fromFloat(float f) {
    Value v;
    v.t_ = ValueType::Float;
    v.f_ = f;
    return v;
}
Value Value::fromString(std::string s) {
    Value v;
    v.t_ = ValueType::String;
    Access::setOwned(v, std::move(s));
    return v;
}

int32_t Value::asInt() const {
    switch (t_) {
        case ValueType::Int:
        case ValueType::Bool: return i_;
        // The fraction is cut towards zero: 2.7 gives 2 and -2.7 gives -2.
        case ValueType::Float: return static_cast<int32_t>(f_);
        default: return 0;
    }
}
float Value::asFloat() const {
    switch (t_) {
        case ValueType::Int:
        case ValueType::Bool: return static_cast<float>(i_);
        case ValueType::Float: return f_;
        default: return 0.0f;
    }
}

bool Value::truthy() const {
    switch (t_) {
        case ValueType::Bool:
        case ValueType::Int: return i_ != 0;
        case ValueType::Float: return f_ != 0.0f;
        // Any non-empty text counts as true, even "0" or "false".
        case ValueType::String: return sn_ > 0;
        case ValueType::List: return own_ && !Access::list(*this)->items.empty();
        default: return false;
    }
}

std::vector<ListItem> Value::listItems() const {
    std::vector<ListItem> out;
    // The own_ test covers a list value with no data behind it, which reads as empty.
    if (t_ != ValueType::List || !own_) return out;
    const auto* l = Access::list(*this);
    for (const auto& k : l->ordered()) out.push_back({l->originOf(k), l->nameOf(k), l->valueOf(k)});
    return out;
}

std::vector<std::string> Value::listOrigins() const {
    std::vector<std::string> out;
    if (t_ != ValueType::List || !own_) return out;
    const auto* l = Access::list(*this);
    for (auto d : l->originDefs()) out.push_back(l->defs->defs[static_cast<size_t>(d)].name);
    return out;
}

std::string Value::toString() const {
    switch (t_) {
        case ValueType::Bool: return i_ ? "true" : "false";
        case ValueType::Int: return std::to_string(i_);
        case ValueType::Float: return detail::formatFloat(f_);
        case ValueType::String:
        case ValueType::Tag: return std::string(sp_, sn_);
        case ValueType::List: {
            std::string s;
            if (!own_) return s;
            const auto* l = Access::list(*this);
            bool first = true;
            for (const auto& k : l->ordered()) {
                if (!first) s += ", ";
                first = false;
                s += l->nameOf(k);
            }
            return s;
        }
        case ValueType::DivertTarget: return "DivertTargetValue(" + std::string(sp_, sn_) + ")";
        case ValueType::VariablePointer: return "VariablePointerValue(" + std::string(sp_, sn_) + ")";
        default: return std::string();
    }
}

bool operator==(const Value& a, const Value& b) {
    if (a.t_ != b.t_) return false;
    switch (a.t_) {
        case ValueType::None: return true;
        case ValueType::Bool:
        case ValueType::Int: return a.i_ == b.i_;
        case ValueType::Float: return a.f_ == b.f_;
        case ValueType::String:
        case ValueType::Tag:
        case ValueType::DivertTarget: return a.asString() == b.asString();
        // The context index takes part, so pointers to the same name in different contexts differ.
        case ValueType::VariablePointer: return a.asString() == b.asString() && a.aux_ == b.aux_;
        case ValueType::List: {
            const auto* la = Access::list(a);
            const auto* lb = Access::list(b);
            size_t na = la ? la->items.size() : 0, nb = lb ? lb->items.size() : 0;
            if (na != nb) return false;
            // Must come before the loop: with two empty lists la may be null.
            if (na == 0) return true;
            // With equal sizes, finding each item of a in b is enough; the stored order does not
            // matter.
            for (const auto& k : la->items)
                if (!lb->contains(k)) return false;
            return true;
        }
    }
    return false;
}

}  // namespace ink
