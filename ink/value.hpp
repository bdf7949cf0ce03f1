// Values as the ink runtime sees them: what variables hold, what functions take and return.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

namespace detail {
struct ListData;
struct Access;
}  // namespace detail

// The declaration order is the coercion order of binary operations (Bool < Int < Float < List < String);
// None stands for "no value" (a missing variable, a function that returned nothing).
enum class ValueType : int8_t {
    None = -2,
    Bool = -1,
    Int = 0,
    Float = 1,
    List = 2,
    String = 3,
    DivertTarget = 4,
    VariablePointer = 5,
    Tag = 6,  // only seen on the evaluation stack while a choice's text is built
};

// One item of a list value.
struct ListItem {
    std::string origin;  // the LIST the item was declared in
    std::string name;
    int32_t value = 0;
};

class Value {
public:
    Value() = default;
    static Value fromBool(bool b);
    static Value fromInt(int32_t i);
    static Value fromFloat(float f);
    static Value fromString(std::string s);

    ValueType type() const { return t_; }
    bool isNone() const { return t_ == ValueType::None; }
    bool asBool() const { return t_ == ValueType::Bool ? i_ != 0 : truthy(); }
    int32_t asInt() const;
    float asFloat() const;
    // The text of a string, the path of a divert target, the name a variable pointer refers to.
    std::string_view asString() const { return {sp_, sn_}; }
    // Items of a list in ink's order (by value, then origin name); empty for other types.
    std::vector<ListItem> listItems() const;
    // The names of the LISTs a list value draws from (kept even when the list is empty).
    std::vector<std::string> listOrigins() const;
    // The text ink would print for this value.
    std::string toString() const;
    bool truthy() const;

    // Same type and same content (list equality is item-set equality).
    friend bool operator==(const Value& a, const Value& b);

private:
    friend struct detail::Access;
    ValueType t_ = ValueType::None;
    int32_t i_ = 0;    // int, bool, divert target container, variable name id
    float f_ = 0.0f;
    int32_t aux_ = 0;  // divert target pointer index, variable pointer context index
    const char* sp_ = nullptr;
    uint32_t sn_ = 0;
    // Keeps a dynamic string or a list alive; literal strings point into the story and own nothing.
    std::shared_ptr<const void> own_;
};

}  // namespace ink
