#include "nrbf/model.hpp"

namespace nrbf {

Error::Error(std::size_t offset, const std::string& fault)
    : std::runtime_error("nrbf: at byte " + std::to_string(offset) + ": " + fault),
      offset_(offset),
      has_offset_(true) {}

Error::Error(const std::string& fault) : std::runtime_error("nrbf: " + fault) {}

PrimitiveType type_of(const Primitive& p) {
    static constexpr PrimitiveType kByIndex[] = {
        PrimitiveType::Boolean, PrimitiveType::Byte,     PrimitiveType::Char,   PrimitiveType::Decimal,
        PrimitiveType::Double,  PrimitiveType::Int16,    PrimitiveType::Int32,  PrimitiveType::Int64,
        PrimitiveType::SByte,   PrimitiveType::Single,   PrimitiveType::TimeSpan, PrimitiveType::DateTime,
        PrimitiveType::UInt16,  PrimitiveType::UInt32,   PrimitiveType::UInt64};
    return kByIndex[p.index()];
}

bool valid_primitive_type(std::uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

std::string_view name_of(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
    }
    return "?";
}

Object* Graph::make_class(std::shared_ptr<const ClassInfo> cls, bool value_type) {
    Object& o = objects_.emplace_back();
    o.kind = Object::Kind::Class;
    o.members.reserve(cls->member_names.size());
    o.cls = std::move(cls);
    o.value_type = value_type;
    return &o;
}

Object* Graph::make_string(std::string text) {
    Object& o = objects_.emplace_back();
    o.kind = Object::Kind::String;
    o.text = std::move(text);
    return &o;
}

Object* Graph::make_array(ArrayInfo info) {
    Object& o = objects_.emplace_back();
    o.kind = Object::Kind::Array;
    o.array = std::move(info);
    return &o;
}

const Value* find_member(const Object& o, std::string_view name) {
    if (o.kind != Object::Kind::Class || !o.cls) return nullptr;
    for (std::size_t i = 0; i < o.cls->member_names.size() && i < o.members.size(); ++i)
        if (o.cls->member_names[i] == name) return &o.members[i];
    return nullptr;
}

}  // namespace nrbf
