/*
 * Decodes a byte stream into a Graph in one forward pass. run() checks the header and then takes
 * top-level records until the end marker; object_record() passes each to the class or array
 * reader, which calls slot() for every value, and slot() comes back to object_record() for records
 * written in place. Objects are entered by id as they are made, while references are only noted,
 * because the target may come later. resolve() fills them in at the end, and the root is looked up
 * after that. Counts and lengths are checked before memory is reserved for them, and a fault in
 * the stream throws Error.
 */
#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "nrbf/model.hpp"

namespace nrbf {
namespace {

std::string record_name(std::uint8_t rt) {
    // Indexed by the record code, so the order must stay that of RecordType.
    static const char* const kNames[] = {"SerializationHeader",
                                         "ClassWithId",
                                         "SystemClassWithMembers",
                                         "ClassWithMembers",
                                         "SystemClassWithMembersAndTypes",
                                         "ClassWithMembersAndTypes",
                                         "BinaryObjectString",
                                         "BinaryArray",
                                         "MemberPrimitiveTyped",
                                         "MemberReference",
                                         "ObjectNull",
                                         "MessageEnd",
                                         "BinaryLibrary",
                                         "ObjectNullMultiple256",
                                         "ObjectNullMultiple",
                                         "ArraySinglePrimitive",
                                         "ArraySingleObject",
                                         "ArraySingleString"};
    if (rt < std::size(kNames)) return kNames[rt];
    return "unknown record type " + std::to_string(rt);
}

// Smallest number of bytes one value of the type takes; used to bound counts before allocating.
std::size_t min_size(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
        // Char and Decimal vary in length, so 1 is only a lower bound: a char takes up to three
        // bytes, and a decimal starts with a length prefix.
        case PrimitiveType::Char:
        case PrimitiveType::Decimal: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        // What remains is read as eight bytes: Double, Int64, TimeSpan, DateTime and UInt64.
        default: return 8;
    }
}

// What an id stands for. A null object means no record has claimed the id, which is how gaps in
// the dense table read; ambiguous is set once a second record claims it.
struct Entry {
    Object* object = nullptr;
    bool ambiguous = false;
};
// A slot whose value is a reference, to be filled by resolve(). It keeps the holder and an index,
// not the slot's address, because the holder's vector may still move while it grows. item picks
// items over members, and offset places the error if the id leads nowhere.
struct Fixup {
    Object* holder;
    std::uint32_t index;
    bool item;
    std::int32_t id;
    std::size_t offset;
};

// Reads one stream and is then spent, since run() moves the graph out. Position, depth and item
// count carry over from record to record, so the order of the reads is the format itself.
class Reader {
public:
    // Tables of ids and pending references, kept per thread so repeated reads reuse their memory.
    struct Scratch {
        std::vector<Entry> dense;
        std::vector<Fixup> fixups;
        // Set while a Reader on this thread holds the shared tables.
        bool busy = false;
    };

    Reader(std::span<const std::uint8_t> bytes, const Limits& limits, const TypeResolver& resolver)
        : p_(bytes.data()), n_(bytes.size()), limits_(limits), resolver_(resolver) {
        static thread_local Scratch scratch;
        if (!scratch.busy) {
            scratch_ = &scratch;  // a resolver reading another stream gets tables of its own
            scratch.busy = true;
        } else {
            own_ = std::make_unique<Scratch>();
            scratch_ = own_.get();
        }
        // Entries left by an earlier read would pass for ids of this stream. clear() drops them
        // but keeps the capacity, which is the point of sharing the tables.
        scratch_->dense.clear();
        scratch_->fixups.clear();
    }
    // Also runs while an Error unwinds, so a failed read gives the shared tables back too.
    ~Reader() {
        if (!own_) {
            scratch_->busy = false;
            // clear() would keep the memory; swapping with an empty vector releases it, so one
            // very large stream does not leave its tables with the thread.
            if (scratch_->dense.capacity() > (1u << 20)) std::vector<Entry>().swap(scratch_->dense);
            if (scratch_->fixups.capacity() > (1u << 20)) std::vector<Fixup>().swap(scratch_->fixups);
        }
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The header takes 17 bytes, a zero byte and four int32 values, and records follow directly.
    Graph run() {
        if (n_ > limits_.max_bytes)
            throw Error(0, "stream of " + std::to_string(n_) + " bytes exceeds the size limit of " +
                               std::to_string(limits_.max_bytes));
        const std::size_t at = pos_;
        if (u8() != 0) throw Error(at, "stream does not start with a serialization header");
        const std::int32_t root_id = i32();
        i32();  // header id: meaningless without remoting headers
        const std::int32_t major = i32();
        const std::int32_t minor = i32();
        if (major != 1 || minor != 0)
            throw Error(at, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        for (;;) {
            const std::size_t rec_at = pos_;
            const std::uint8_t rt = u8();
            // Reading stops here, and bytes after the end marker are not looked at. A stream
            // without one fails in u8() when the bytes run out.
            if (rt == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
            if (rt == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                library();
                continue;
            }
            // Nulls, references and boxed primitives only have meaning inside a slot, so they are
            // refused at this level.
            if (!is_object_record(rt))
                throw Error(rec_at, record_name(rt) + " record where a top-level record must stand");
            object_record(rt, rec_at, false);
        }
        // Waits for the end marker because a reference may point forward to a record that had not
        // been read yet.
        resolve();
        const Entry* root = find(root_id);
        // Offset 1 is where the root id stands, right after the first header byte. The root must
        // be a registered object, so a class written in place does not qualify.
        if (!root) throw Error(1, "root id " + std::to_string(root_id) + " names no record");
        if (root->ambiguous) throw Error(1, "root id " + std::to_string(root_id) + " is used twice");
        graph_.root = root->object;
        // graph_ is a member, so it would not be moved without being asked, and Graph cannot be
        // copied.
        return std::move(graph_);
    }

private:
    // The layout a ClassWithId record can reuse, filed under the id of the record that spelled it
    // out. ambiguous means that two different layouts came under one id.
    struct Meta {
        std::shared_ptr<const ClassInfo> cls;
        bool ambiguous = false;
    };
    // What one slot of a class or array turned out to hold.
    struct Slot {
        // Stays Null while ref or nulls is set. Both use 0 for "not present", which is why slot()
        // refuses a reference to id 0 and an empty run.
        Value value;
        std::int32_t ref = 0;     // a MemberReference still to resolve
        std::size_t ref_at = 0;
        std::uint32_t nulls = 0;  // a run of nulls (arrays only)
    };

    // ---- bytes ----
    std::size_t left() const { return n_ - pos_; }
    void need(std::size_t k, const char* what) const {
        // Comparing with left() avoids the sum pos_ + k, which could wrap for a huge k. It relies
        // on pos_ not passing n_, so each advance of pos_ needs a check before it.
        if (k > left())
            throw Error(pos_, std::string(what) + " needs " + std::to_string(k) + " bytes, " +
                                  std::to_string(left()) + " left");
    }
    std::uint8_t u8() {
        need(1, "a byte");
        return p_[pos_++];
    }
    template <class T>
    T fixed(const char* what) {
        need(sizeof(T), what);
        T v;
        // Values stand at arbitrary positions, so the bytes are copied instead of read through a
        // cast pointer that might be misaligned.
        std::memcpy(&v, p_ + pos_, sizeof(T));  // the format is little-endian, as is every target of ours
        pos_ += sizeof(T);
        return v;
    }
    std::int32_t i32() { return fixed<std::int32_t>("an int32"); }
    // For lengths and counts, which are stored signed. The offset is taken before the read so that
    // the error points at the number itself.
    std::int32_t count(const char* what) {
        const std::size_t at = pos_;
        const std::int32_t c = i32();
        if (c < 0) throw Error(at, std::string("negative ") + what + " " + std::to_string(c));
        return c;
    }
    std::string lps() { return std::string(lps_view()); }
    // Reads a length prefix of seven bits per byte, lowest group first, with the high bit meaning
    // that more follow. Bytes ac 02 give 44 + (2 << 7) = 300. The result points into the input, so
    // it lasts only as long as the caller's bytes; lps() makes a copy.
    std::string_view lps_view() {
        const std::size_t at = pos_;
        std::uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts 0, 7, 14, 21 and 28 make five bytes. The test comes before the sixth is read,
            // so an endless run of high bits stops here.
            if (shift > 28) throw Error(at, "string length prefix longer than five bytes");
            const std::uint8_t b = u8();
            len |= static_cast<std::uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        if (len > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
            throw Error(at, "string length " + std::to_string(len) + " out of range");
        // The length counts bytes, not characters, and must be checked before the view is formed
        // over them.
        if (len > left())
            throw Error(at, "string length " + std::to_string(len) + " runs past the end (" +
                                std::to_string(left()) + " bytes left)");
        std::string_view s(reinterpret_cast<const char*>(p_ + pos_), len);
        pos_ += len;
        return s;
    }

    // The C++ type of each returned expression picks the variant alternative, and type_of() later
    // derives the primitive type from that. Returning a wider integer here would silently change
    // the type of the value.
    Primitive primitive(PrimitiveType t) {
        switch (t) {
            case PrimitiveType::Boolean: {
                const std::size_t at = pos_;
                const std::uint8_t b = u8();
                // Other nonzero bytes are refused, not taken as true, because a bool could not
                // give the original byte back on writing.
                if (b > 1) throw Error(at, "boolean byte " + std::to_string(b));
                return b != 0;
            }
            case PrimitiveType::Byte: return u8();
            case PrimitiveType::Char: return utf8_char();
            case PrimitiveType::Decimal: return decimal();
            case PrimitiveType::Double: return fixed<double>("a double");
            case PrimitiveType::Int16: return fixed<std::int16_t>("an int16");
            case PrimitiveType::Int32: return i32();
            case PrimitiveType::Int64: return fixed<std::int64_t>("an int64");
            case PrimitiveType::SByte: return fixed<std::int8_t>("an sbyte");
            case PrimitiveType::Single: return fixed<float>("a single");
            case PrimitiveType::TimeSpan: return TimeSpan{fixed<std::int64_t>("a time span")};
            case PrimitiveType::DateTime: return DateTime{fixed<std::uint64_t>("a date")};
            case PrimitiveType::UInt16: return fixed<std::uint16_t>("a uint16");
            case PrimitiveType::UInt32: return fixed<std::uint32_t>("a uint32");
            case PrimitiveType::UInt64: return fixed<std::uint64_t>("a uint64");
        }
        throw Error(pos_, "bad primitive type");
    }
    // Decodes one UTF-16 unit from one to three bytes. Bytes e2 82 ac give 0x2000 | 0x80 | 0x2c =
    // 0x20ac.
    char16_t utf8_char() {
        const std::size_t at = pos_;
        const std::uint8_t b0 = u8();
        if (b0 < 0x80) return b0;
        auto cont = [&] {
            const std::uint8_t b = u8();
            if ((b & 0xc0) != 0x80) throw Error(at, "bad UTF-8 in a char");
            return static_cast<std::uint32_t>(b & 0x3f);
        };
        std::uint32_t c = 0;
        if ((b0 & 0xe0) == 0xc0) {
            c = (static_cast<std::uint32_t>(b0 & 0x1f) << 6) | cont();
            // A value that fits a shorter form must use it: c1 81 would give 0x41, which is a
            // single byte.
            if (c < 0x80) throw Error(at, "overlong UTF-8 in a char");
        } else if ((b0 & 0xf0) == 0xe0) {
            c = (static_cast<std::uint32_t>(b0 & 0x0f) << 12);
            // Two statements on purpose: within one expression the order of the two cont() calls
            // would be unspecified, and the bytes could swap places.
            c |= cont() << 6;
            c |= cont();
            if (c < 0x800) throw Error(at, "overlong UTF-8 in a char");
        } else {
            // Four-byte forms need two UTF-16 units and do not fit one char. A stray continuation
            // byte in first place ends up here as well.
            throw Error(at, "a char outside the basic plane");
        }
        return static_cast<char16_t>(c);
    }
    // The text is checked but not converted, so "1.0" and "1.00" stay distinct values. A minus may
    // only come first, at least one digit is required and 40 characters is the limit; the error
    // quotes no more than 40 of them.
    Decimal decimal() {
        const std::size_t at = pos_;
        std::string s = lps();
        bool digit = false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const char c = s[i];
            if (c >= '0' && c <= '9') digit = true;
            else if (!((c == '-' && i == 0) || c == '.')) throw Error(at, "decimal text \"" + s.substr(0, 40) + "\"");
        }
        if (!digit || s.size() > 40) throw Error(at, "decimal text \"" + s.substr(0, 40) + "\"");
        return Decimal{std::move(s)};
    }

    // ---- type information ----
    TypeRef additional(BinaryType kind) {
        TypeRef t;
        t.kind = kind;
        switch (kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                const std::size_t at = pos_;
                const std::uint8_t code = u8();
                if (!valid_primitive_type(code)) throw Error(at, "unknown primitive type " + std::to_string(code));
                t.primitive = static_cast<PrimitiveType>(code);
                break;
            }
            case BinaryType::SystemClass: t.class_name = lps(); break;
            case BinaryType::Class: {
                t.class_name = lps();
                t.library = library_name(i32(), pos_ - 4);
                break;
            }
            default: break;
        }
        return t;
    }
    // The element type of a BinaryArray. Arrays of one element class repeat its name; they share
    // one kept type instead of a copy each. The search stays short whatever the stream holds.
    static constexpr std::size_t kElementTypesSearched = 16;
    const TypeRef* remember(TypeRef t) {
        // The graph owns the type whether or not it is added to the search list; past the
        // sixteenth, a repeated type is simply stored again.
        const TypeRef* kept = graph_.keep(std::move(t));
        if (element_types_.size() < kElementTypesSearched) element_types_.push_back(kept);
        return kept;
    }
    const TypeRef* element_type() {
        // Static, so arrays can point at them for as long as any graph lives, without an entry in
        // the graph.
        static const TypeRef kObject = TypeRef::object();
        static const TypeRef kString = TypeRef::string();
        const BinaryType kind = binary_type();
        if (kind != BinaryType::Class && kind != BinaryType::SystemClass) {
            TypeRef t = additional(kind);
            if (kind == BinaryType::Object) return &kObject;
            if (kind == BinaryType::String) return &kString;
            for (const TypeRef* known : element_types_)
                if (*known == t) return known;
            return remember(std::move(t));
        }
        // Compared as a view, so an array of a known class allocates no string. The view stays
        // usable after further reads because it points into the input.
        const std::string_view name = lps_view();
        std::string_view library;
        if (kind == BinaryType::Class) library = library_name(i32(), pos_ - 4);
        for (const TypeRef* known : element_types_)
            if (known->kind == kind && known->class_name == name && known->library == library) return known;
        TypeRef t;
        t.kind = kind;
        t.class_name = std::string(name);
        t.library = std::string(library);
        return remember(std::move(t));
    }

    BinaryType binary_type() {
        const std::size_t at = pos_;
        const std::uint8_t b = u8();
        // 7 is the highest BinaryType code, and the codes have no gaps.
        if (b > 7) throw Error(at, "unknown member type " + std::to_string(b));
        return static_cast<BinaryType>(b);
    }
    // The returned reference stays good while more libraries are added, since an unordered_map
    // does not move its elements.
    const std::string& library_name(std::int32_t id, std::size_t at) {
        const auto it = libraries_.find(id);
        if (it == libraries_.end()) throw Error(at, "library id " + std::to_string(id) + " was never declared");
        return it->second;
    }
    // Called with the record code already consumed. Libraries have a table of their own, so a
    // library and an object may carry the same number.
    void library() {
        const std::size_t at = pos_;
        const std::int32_t id = i32();
        std::string name = lps();
        // emplace() leaves the first entry in place and reports the clash, so a repeat is refused
        // even when the name is the same.
        if (!libraries_.emplace(id, std::move(name)).second)
            throw Error(at, "library id " + std::to_string(id) + " declared twice");
    }

    // ---- records ----
    static bool is_object_record(std::uint8_t rt) {
        // These are the records that make an object: classes, strings and arrays.
        return (rt >= 1 && rt <= 7) || (rt >= 15 && rt <= 17);
    }

    // Bounds the recursion through slot() and with it the use of the stack. With the default limit
    // of 64, the 65th nested record fails. Class and array readers step back down when they
    // finish; after a throw the count no longer matters, as the Reader is done.
    void enter(std::size_t at) {
        if (++depth_ > limits_.max_depth)
            throw Error(at, "records nested deeper than " + std::to_string(limits_.max_depth));
    }

    // A class written in place is a value: it is not entered, so nothing can refer to it, which
    // also rules out cycles through value types. Small positive ids (all the reference serializer
    // gives out) live in a flat table, others in a map.
    void register_id(std::int32_t id, Object* o, bool nested, std::size_t at) {
        // The new object is already part of size(), so exactly max_objects are allowed.
        if (graph_.size() > limits_.max_objects)
            throw Error(at, "more than " + std::to_string(limits_.max_objects) + " objects");
        o->read_id = id;
        o->offset = at;
        // Strings and arrays are entered even when written in place, so other slots can refer to
        // them.
        if (nested && o->kind == Object::Kind::Class) return;
        Entry* e = nullptr;
        if (id > 0 && static_cast<std::size_t>(id) <= n_ / 4 + 16) {
            if (scratch_->dense.size() <= static_cast<std::size_t>(id)) scratch_->dense.resize(std::max<std::size_t>(id + 1, scratch_->dense.size() * 2));
            e = &scratch_->dense[id];
        } else {
            e = &sparse_[id];
        }
        if (e->object) e->ambiguous = true;  // allowed while nobody refers to it
        e->object = o;
    }
    const Entry* find(std::int32_t id) const {
        if (id > 0 && static_cast<std::size_t>(id) < scratch_->dense.size()) return scratch_->dense[id].object ? &scratch_->dense[id] : nullptr;
        const auto it = sparse_.find(id);
        return it == sparse_.end() ? nullptr : &it->second;
    }

    // The caller has read the record code and checked it with is_object_record(), so the default
    // case is left with the array records.
    Object* object_record(std::uint8_t rt, std::size_t at, bool nested) {
        switch (static_cast<RecordType>(rt)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return class_record(rt, at, nested);
            case RecordType::BinaryObjectString: {
                const std::int32_t id = i32();
                Object* o = graph_.make_string(lps());
                register_id(id, o, false, at);
                return o;
            }
            default: return array_record(rt, at, nested);
        }
    }

    Object* class_record(std::uint8_t rt, std::size_t at, bool nested) {
        enter(at);
        const std::int32_t id = i32();
        std::shared_ptr<const ClassInfo> cls;
        // This form has no names or types of its own; its id is followed by the id of an earlier
        // class record whose layout it shares.
        if (rt == static_cast<std::uint8_t>(RecordType::ClassWithId)) {
            const std::int32_t meta = i32();
            const auto it = metas_.find(meta);
            if (it == metas_.end())
                throw Error(at, "ClassWithId refers to metadata id " + std::to_string(meta) + ", not seen before");
            if (it->second.ambiguous)
                throw Error(at, "ClassWithId refers to metadata id " + std::to_string(meta) + ", used twice");
            cls = it->second.cls;
        } else {
            auto info = std::make_shared<ClassInfo>();
            info->name = lps();
            const std::int32_t n = count("member count");
            // Each name takes at least its one-byte length prefix, so a count above the bytes left
            // cannot be met. Checked before the reserve below, which would otherwise allocate
            // whatever the stream asks for.
            if (static_cast<std::size_t>(n) > left())
                throw Error(at, "member count " + std::to_string(n) + " larger than the bytes left");
            info->member_names.reserve(n);
            for (std::int32_t i = 0; i < n; ++i) info->member_names.push_back(lps());
            const bool typed = rt == static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes) ||
                               rt == static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes);
            const bool system = rt == static_cast<std::uint8_t>(RecordType::SystemClassWithMembers) ||
                                rt == static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes);
            info->self_described = typed;
            if (typed) {
                // The type codes of all members come first, and only then the details of each, so
                // this takes two passes. Reading code and detail together would go out of step at
                // the first class or primitive member.
                std::vector<BinaryType> kinds(static_cast<std::size_t>(n));
                for (auto& k : kinds) k = binary_type();
                info->member_types.reserve(n);
                for (auto k : kinds) info->member_types.push_back(additional(k));
            }
            // The library id stands after names and types, and the resolver below needs the name
            // it leads to.
            if (!system) info->library = library_name(i32(), pos_ - 4);
            if (!typed) {
                const ClassInfo* known = resolver_ ? resolver_(info->name, info->library) : nullptr;
                // The resolver's types are applied by position, so the names must agree in number
                // and order, not just as a set.
                if (!known || known->member_names != info->member_names)
                    throw Error(at, "class \"" + info->name + "\" comes without member types and is not bound");
                info->member_types = known->member_types;
            }
            cls = std::move(info);
            // Objects hold the info by plain pointer and metas_ dies with the Reader, so the graph
            // has to own it. A ClassWithId needs no such step, its layout having been kept before.
            graph_.keep(cls);
            // Entered before the members are read, so an instance nested inside this one can
            // already use the layout through ClassWithId.
            auto [it, fresh] = metas_.try_emplace(id, Meta{cls, false});
            // Repeating an id with an equal layout is harmless. A different one is only marked,
            // and fails if a ClassWithId asks for it.
            if (!fresh && !(*it->second.cls == *cls)) it->second.ambiguous = true;
        }
        // The object is made before its members, so indexes in the graph follow the order of
        // records in the stream.
        Object* o = graph_.make_class(cls.get(), nested);
        register_id(id, o, nested, at);
        for (std::size_t i = 0; i < cls->member_types.size(); ++i) {
            Slot s = slot(cls->member_types[i], false);
            // Each pass adds exactly one member, so i is the position the placeholder Null below
            // will have.
            if (s.ref) scratch_->fixups.push_back({o, static_cast<std::uint32_t>(i), false, s.ref, s.ref_at});
            o->members.push_back(std::move(s.value));
        }
        --depth_;
        return o;
    }

    void budget_items(std::size_t k, std::size_t at) {
        // Counts elements over all arrays of the stream, so many small arrays meet the same limit
        // as one large one. array_record() has already held k itself to that limit.
        items_ += k;
        if (items_ > limits_.max_items)
            throw Error(at, "more than " + std::to_string(limits_.max_items) + " array elements");
    }

    Object* array_record(std::uint8_t rt, std::size_t at, bool nested) {
        enter(at);
        const std::int32_t id = i32();
        static const TypeRef kObject = TypeRef::object();
        static const TypeRef kString = TypeRef::string();
        // Indexed by primitive code. Entries 0 and 4 only fill the gaps and are not reached, as
        // valid_primitive_type() refuses both codes.
        static const TypeRef kPrimitives[17] = {
            {}, TypeRef::of(PrimitiveType::Boolean), TypeRef::of(PrimitiveType::Byte), TypeRef::of(PrimitiveType::Char), {},
            TypeRef::of(PrimitiveType::Decimal), TypeRef::of(PrimitiveType::Double), TypeRef::of(PrimitiveType::Int16),
            TypeRef::of(PrimitiveType::Int32), TypeRef::of(PrimitiveType::Int64), TypeRef::of(PrimitiveType::SByte),
            TypeRef::of(PrimitiveType::Single), TypeRef::of(PrimitiveType::TimeSpan), TypeRef::of(PrimitiveType::DateTime),
            TypeRef::of(PrimitiveType::UInt16), TypeRef::of(PrimitiveType::UInt32), TypeRef::of(PrimitiveType::UInt64)};
        ArrayShape shape = ArrayShape::Single;
        // The size matches the rank limit checked below; only the first rank entries are set and
        // used.
        std::int32_t lengths[32];
        std::int32_t lower[32] = {};
        std::int32_t rank = 1;
        const TypeRef* element = nullptr;
        switch (static_cast<RecordType>(rt)) {
            case RecordType::ArraySinglePrimitive: {
                lengths[0] = count("array length");
                const std::size_t t_at = pos_;
                const std::uint8_t code = u8();
                if (!valid_primitive_type(code)) throw Error(t_at, "unknown primitive type " + std::to_string(code));
                element = &kPrimitives[code];
                break;
            }
            case RecordType::ArraySingleObject:
                lengths[0] = count("array length");
                element = &kObject;
                break;
            case RecordType::ArraySingleString:
                lengths[0] = count("array length");
                element = &kString;
                break;
            default: {  // BinaryArray
                const std::size_t s_at = pos_;
                const std::uint8_t shape_code = u8();
                if (shape_code > 5) throw Error(s_at, "unknown array shape " + std::to_string(shape_code));
                shape = static_cast<ArrayShape>(shape_code);
                rank = count("array rank");
                const bool multi = shape == ArrayShape::Rectangular || shape == ArrayShape::RectangularOffset;
                // Only the two rectangular shapes may have more than one dimension; single and
                // jagged arrays must state rank 1.
                if (rank < 1 || rank > 32 || (!multi && rank != 1))
                    throw Error(s_at, "array rank " + std::to_string(rank) + " for this shape");
                for (std::int32_t r = 0; r < rank; ++r) lengths[r] = count("array length");
                const bool offset = shape == ArrayShape::SingleOffset || shape == ArrayShape::JaggedOffset ||
                                    shape == ArrayShape::RectangularOffset;
                // Present only for the offset shapes. Lower bounds may be negative, hence i32()
                // and not count().
                if (offset)
                    for (std::int32_t r = 0; r < rank; ++r) lower[r] = i32();
                element = element_type();
                break;
            }
        }
        std::size_t total = 1;
        for (std::int32_t r = 0; r < rank; ++r) {
            total *= static_cast<std::size_t>(lengths[r]);
            // Tested after every factor, so the product cannot build up: lengths 3 and 4 give 3,
            // then 12. A zero length makes the total 0, and the array is then empty.
            if (total > limits_.max_items)
                throw Error(at, "array of more than " + std::to_string(limits_.max_items) + " elements");
        }
        const bool prim = element->kind == BinaryType::Primitive;
        // Ten Int32 values need at least 40 bytes. Only primitives allow this test, because
        // elsewhere a single null-run record of a few bytes can fill many elements.
        if (prim && total * min_size(element->primitive) > left())
            throw Error(at, "array of " + std::to_string(total) + " " + std::string(name_of(element->primitive)) +
                                " values larger than the " + std::to_string(left()) + " bytes left");
        budget_items(total, at);
        // Null runs are accepted in arrays of rank 1 only; a rectangular array has to spell out
        // each null.
        const bool runs = rank == 1;
        Object* o = graph_.make_array(shape, std::span<const std::int32_t>(lengths, rank),
                                      std::span<const std::int32_t>(lower, rank), element);
        register_id(id, o, nested, at);
        // Reserve only what the bytes left can back: a hostile length must not allocate.
        o->items.reserve(prim ? total : std::min(total, left()));
        // Driven by the size and not by a counter, as a run of nulls fills several elements in one
        // pass. slot() refuses empty runs, so every pass makes progress.
        while (o->items.size() < total) {
            if (prim) {
                o->items.emplace_back(primitive(element->primitive));
                continue;
            }
            const std::size_t s_at = pos_;
            Slot s = slot(*element, runs);
            if (s.nulls) {
                // Subtracting is sound because size() is below total inside the loop. With 3 of 5
                // elements read, a run of 2 fits and a run of 3 is refused.
                if (s.nulls > total - o->items.size())
                    throw Error(s_at, "run of " + std::to_string(s.nulls) + " nulls past the end of the array");
                // New elements start as Null, the first alternative of Value.
                o->items.resize(o->items.size() + s.nulls);
                continue;
            }
            // Must stand before the push_back, while size() is still the index of the element
            // about to be added.
            if (s.ref) scratch_->fixups.push_back({o, static_cast<std::uint32_t>(o->items.size()), true, s.ref, s.ref_at});
            o->items.push_back(std::move(s.value));
        }
        --depth_;
        return o;
    }

    // One value in a slot of the given declared type.
    Slot slot(const TypeRef& t, bool in_array) {
        Slot s;
        // A primitive slot holds the bare value with no record code before it, so it must be
        // handled before u8() below takes a byte.
        if (t.kind == BinaryType::Primitive) {
            s.value = primitive(t.primitive);
            return s;
        }
        // Only a library record goes round again, since it declares a name and yields no value;
        // the other cases return or throw.
        for (;;) {
            const std::size_t at = pos_;
            const std::uint8_t rt = u8();
            switch (static_cast<RecordType>(rt)) {
                case RecordType::BinaryLibrary: library(); continue;  // declared just before its first use
                case RecordType::ObjectNull: s.value = Null{}; return s;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (!in_array) throw Error(at, record_name(rt) + " outside an array");
                    // The short form has a one-byte count, up to 255; the long form has an int32,
                    // which count() keeps from being negative.
                    const std::uint32_t n = rt == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)
                                                ? u8()
                                                : static_cast<std::uint32_t>(count("null count"));
                    if (n == 0) throw Error(at, "empty run of nulls");
                    s.nulls = n;
                    return s;
                }
                case RecordType::MemberReference: {
                    s.ref_at = at;
                    s.ref = i32();
                    if (s.ref == 0) throw Error(at, "reference to id 0");
                    s.value = Null{};
                    return s;
                }
                case RecordType::MemberPrimitiveTyped: {
                    // A boxed value brings its own type code, which only a slot declared as object
                    // leaves open.
                    if (t.kind != BinaryType::Object)
                        throw Error(at, "boxed primitive in a slot of a non-object type");
                    const std::size_t t_at = pos_;
                    const std::uint8_t code = u8();
                    if (!valid_primitive_type(code)) throw Error(t_at, "unknown primitive type " + std::to_string(code));
                    s.value = primitive(static_cast<PrimitiveType>(code));
                    return s;
                }
                default:
                    if (!is_object_record(rt)) throw Error(at, record_name(rt) + " where a value must stand");
                    if (t.kind == BinaryType::String && rt != static_cast<std::uint8_t>(RecordType::BinaryObjectString))
                        throw Error(at, record_name(rt) + " in a string slot");
                    // Passing true marks a class found here as a value written in place, which
                    // register_id() does not enter in the id tables.
                    s.value = object_record(rt, at, true);
                    return s;
            }
        }
    }

    // By now the holders have all their elements, so the stored indexes are valid and the vectors
    // no longer grow. Objects that refer to each other in a circle are joined here.
    void resolve() {
        for (const Fixup& f : scratch_->fixups) {
            const Entry* e = find(f.id);
            if (!e)
                throw Error(f.offset, "reference to id " + std::to_string(f.id) +
                                          ", which no record has (values written in place cannot be referred to)");
            // Repeated ids are tolerated until something refers to them, because only then would
            // the choice between the records matter.
            if (e->ambiguous)
                throw Error(f.offset, "reference to id " + std::to_string(f.id) + ", which several records have");
            Object* target = e->object;
            (f.item ? f.holder->items : f.holder->members)[f.index] = target;
        }
    }

    // The input is not copied, so the caller's bytes must stay in place until the read is over.
    const std::uint8_t* p_;
    std::size_t n_;
    std::size_t pos_ = 0;
    // Limits and resolver are held by reference and must outlive the Reader; in read_graph() they
    // last for the whole call.
    const Limits& limits_;
    const TypeResolver& resolver_;
    Graph graph_;
    Scratch* scratch_ = nullptr;
    // Set only when the shared tables were taken. The destructor reads null as "the shared tables
    // are mine to release".
    std::unique_ptr<Scratch> own_;
    std::unordered_map<std::int32_t, Entry> sparse_;
    std::unordered_map<std::int32_t, Meta> metas_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Points at types owned by graph_, so it is of use only while this Reader still builds that
    // graph.
    std::vector<const TypeRef*> element_types_;
    std::size_t depth_ = 0;
    std::size_t items_ = 0;
};

}  // namespace

Graph read_graph(std::span<const std::uint8_t> bytes, const Limits& limits, const TypeResolver& resolver) {
    // The returned graph has its own copies of text, names and types, so the input may go away
    // afterwards.
    return Reader(bytes, limits, resolver).run();
}

}  // namespace nrbf
