#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Fatal.h"
#include "engine/data/Codec.h"

namespace hexfront {

enum class Stored { Always, UnlessEmpty };

namespace detail {

/// What a field is to every list of fields, whatever the record it belongs to. `record` is always the address
/// of a record of the type whose list holds the field.
struct FieldBase {
    explicit FieldBase(std::string_view fieldName) : name(fieldName) {}
    virtual ~FieldBase() = default;

    virtual void Read(const Value& value, void* record, Reader& reader) const = 0;
    /// Whether it points at nothing though the code would use it.
    virtual bool IsLeftEmpty(const void* record) const = 0;

    std::string_view name;
    bool mayBeEmpty = false;
};

/// What every list of fields holds and does alike, written once for all of them.
class FieldsBase {
public:
    /// Runs the checks that a strict read put off (`Reader::laterChecks`), in the order in which they were
    /// put.
    static void RunLater(std::span<const Reader::LaterCheck> checks, Reader& reader);

protected:
    FieldsBase();
    FieldsBase(FieldsBase&&) noexcept;
    ~FieldsBase();

    /// A check of a whole record (see `Fields::Checks`).
    using RecordCheck = std::function<void(const Value& fields, const void* record, Reader& reader)>;

    void ReadRecord(const Value& value, void* record, Reader& reader) const;
    const FieldBase* Find(std::string_view name) const;

    std::vector<std::unique_ptr<FieldBase>> m_fields;
    std::vector<RecordCheck> m_checks;

private:
    /// What a strict read asks of the whole record once its fields are read.
    void CheckRecord(const Value& value, const void* record, Reader& reader) const;
};

}  // namespace detail

/// The one list of a record's or a component's fields, which serves templates, tables, JSON, copies and the
/// content check. A type gives it in a static `Describe`:
///
///     static void Describe(Fields<RewardBadge>& fields) { fields.Add("image", &RewardBadge::m_image); }
template <class T>
class Fields : detail::FieldsBase {
public:
    /// The list of `T`. A class without a `Describe` of its own has its base's fields, or none.
    static const Fields& Get() {
        static const Fields fields = [] {
            Fields described;
            if constexpr (requires { &T::Describe; }) described.DescribeWith(&T::Describe);
            return described;
        }();
        return fields;
    }

    template <class M, class Owner>
    Fields& Add(std::string_view name, M Owner::*member, Stored stored = Stored::Always) {
        m_fields.push_back(std::make_unique<Member<M>>(name, member, stored));
        return *this;
    }

    /// Lets the field added last point at nothing: the code looks before it uses it. Any other field that
    /// points (`Pointing`), or list of them, must be written in a strict read, with no null in it.
    Fields& MayBeEmpty() {
        m_fields.back()->mayBeEmpty = true;
        return *this;
    }

    /// Takes over the fields, methods and checks of a base class.
    template <class Base>
    Fields& Include() {
        for (const auto& field : Fields<Base>::Get().m_fields) {
            m_fields.push_back(
                std::make_unique<Inherited<Base>>(static_cast<const typename Fields<Base>::Field&>(*field)));
        }
        for (const auto& method : Fields<Base>::Get().m_methods)
            m_methods.push_back({method.name, method.call});
        for (const RecordCheck& check : Fields<Base>::Get().m_checks) {
            m_checks.emplace_back([check](const Value& fields, const void* record, Reader& reader) {
                check(fields, static_cast<const Base*>(static_cast<const T*>(record)), reader);
            });
        }
        return *this;
    }

    /// What a strict read asks of the whole record once its fields are read, which no one field can say: as
    /// `TakesOwn` asks of a component's object. The check notes its problems against `fields`.
    template <class Check>
    Fields& Checks(Check check) {
        m_checks.emplace_back([check](const Value& fields, const void* record, Reader& reader) {
            check(fields, *static_cast<const T*>(record), reader);
        });
        return *this;
    }

    /// Offers a method for templates to bind to a widget's event (see `Hook`).
    template <class Owner>
    Fields& Method(std::string_view name, void (Owner::*method)()) {
        m_methods.push_back({name, method});
        return *this;
    }

    /// Fields that `value` lacks keep what they hold.
    void Read(const Value& value, T& record, Reader& reader) const { ReadRecord(value, &record, reader); }
    Value Write(const T& record) const {
        Value::Map map;
        for (const auto& field : m_fields) static_cast<const Field&>(*field).Write(record, map);
        return map;
    }

    /// Copies every field, and points handles into the copied tree at their copies.
    void Copy(const T& from, T& to, const CloneMap& copies) const {
        for (const auto& field : m_fields) static_cast<const Field&>(*field).Copy(from, to, copies);
    }

    const std::function<void(T&)>* FindMethod(std::string_view name) const {
        for (const NamedMethod& method : m_methods) {
            if (method.name == name) return &method.call;
        }
        return nullptr;
    }

private:
    template <class>
    friend class Fields;

    struct Field : detail::FieldBase {
        using FieldBase::FieldBase;
        virtual void Write(const T& record, Value::Map& map) const = 0;
        virtual void Copy(const T& from, T& to, const CloneMap& copies) const = 0;
    };

    template <class M>
    struct Member final : Field {
        Member(std::string_view name, M T::*pointer, Stored when)
            : Field(name), member(pointer), stored(when) {}

        void Read(const Value& value, void* record, Reader& reader) const override {
            ReadValue(value, static_cast<T*>(record)->*member, reader);
        }
        void Write(const T& record, Value::Map& map) const override {
            if constexpr (requires { (record.*member).empty(); }) {
                if (stored == Stored::UnlessEmpty && (record.*member).empty()) return;
            }
            if constexpr (Writable<M>) {
                map.push_back({std::string(this->name), Codec<M>::Write(record.*member)});
            } else {
                Fatal("a record with a handle or an asset in it cannot be stored");
            }
        }
        void Copy(const T& from, T& to, const CloneMap& copies) const override {
            to.*member = from.*member;
            Rebind(to.*member, copies);
        }
        bool IsLeftEmpty(const void* record) const override {
            return !this->mayBeEmpty && PointsAtNothing(static_cast<const T*>(record)->*member);
        }

        M T::*member;
        Stored stored;
    };

    template <class Base>
    struct Inherited final : Field {
        using BaseField = typename Fields<Base>::Field;
        explicit Inherited(const BaseField& field) : Field(field.name), base(field) {}

        void Read(const Value& value, void* record, Reader& reader) const override {
            base.Read(value, static_cast<Base*>(static_cast<T*>(record)), reader);
        }
        void Write(const T& record, Value::Map& map) const override { base.Write(record, map); }
        void Copy(const T& from, T& to, const CloneMap& copies) const override {
            base.Copy(from, to, copies);
        }
        bool IsLeftEmpty(const void* record) const override {
            return !this->mayBeEmpty &&
                   base.IsLeftEmpty(static_cast<const Base*>(static_cast<const T*>(record)));
        }

        const BaseField& base;
    };

    struct NamedMethod {
        std::string_view name;
        std::function<void(T&)> call;
    };

    template <class Described>
    void DescribeWith(void (*describe)(Fields<Described>&)) {
        if constexpr (std::is_same_v<Described, T>) {
            describe(*this);
        } else {
            Include<Described>();
        }
    }

    std::vector<NamedMethod> m_methods;
};

template <class T>
concept Record = requires { &T::Describe; };

template <Record T>
struct Codec<T> {
    static void Read(const Value& value, T& record, Reader& reader) {
        Fields<T>::Get().Read(value, record, reader);
    }
    static Value Write(const T& record) { return Fields<T>::Get().Write(record); }
    static void Rebind(T& record, const CloneMap& copies) { Fields<T>::Get().Copy(record, record, copies); }
};

}  // namespace hexfront
