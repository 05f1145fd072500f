#pragma once
// Each table is described once, as a list macro next to its record:
//
//   #define ZUV_USER_TOOL_COLUMNS(COLUMN)
//       COLUMN(ToolId, std::int32_t, "tool_id", PrimaryKey, Plain)
//       COLUMN(Level, std::int32_t, "level", NoKey, OnChange)
//
// giving per column: the property, its type, the column name, the key (NoKey, PrimaryKey,
// AutoIncrementKey, Indexed) and how the entity's setter notifies (Plain, OnChange, EverySet,
// OnChangeAs<"Name">, EverySetAs<"Name">). ZUV_RECORD makes the record from the list,
// ZUV_RECORD_DESCRIPTOR its table descriptor, ZUV_ENTITY the entity's properties and the
// mapping between the two. Entity-only members are a second list of (property, type,
// notification).
#include <span>
#include <string_view>
#include <utility>

#include "data/IDataAccessObject.h"
#include "data/Property.h"
#include "data/TableSchema.h"

#define ZUV_RECORD(Class, tableName, COLUMNS)                                                        \
    struct Class final : ::Tavlek::Data::IDataAccessObject {                                          \
        static constexpr const char* TableName = tableName;                                           \
        COLUMNS(ZUV_RECORD_FIELD_)                                                                    \
        static const ::Tavlek::Data::TableSchema& Descriptor();                                       \
        const ::Tavlek::Data::TableSchema& Schema() const override;                                   \
    };

// The descriptor, in one source file per group of records: building it instantiates the typed
// table, which is far too heavy to repeat in every file that names a record.
#define ZUV_RECORD_DESCRIPTOR(Class, COLUMNS)                                                        \
    const ::Tavlek::Data::TableSchema& Class::Descriptor() {                                          \
        using Self = Class;                                                                           \
        static const ::Tavlek::Data::Table<Class> table(Class::TableName, "ZUV::Models::DB::" #Class, \
                                                        {COLUMNS(ZUV_RECORD_COLUMN_)});               \
        return table;                                                                                 \
    }                                                                                                 \
    const ::Tavlek::Data::TableSchema& Class::Schema() const { return Descriptor(); }

#define ZUV_RECORD_FIELD_(Name, Type, column, key, notify) Type Name = ::Tavlek::Data::ZeroValue<Type>();
#define ZUV_RECORD_COLUMN_(Name, Type, column, key, notify) {column, &Self::Name, ::Tavlek::Data::ColumnKey::key},

// Inside an entity class body. The class lists the names it declares itself, so a
// subscription can refuse a property that it only inherits.
#define ZUV_ENTITY(Class, COLUMNS, MEMBERS)                                                          \
public:                                                                                               \
    using PropertyDeclaringClass = Class;                                                             \
    static std::span<const std::string_view> DeclaredPropertyNames() {                                \
        static constexpr std::string_view names[] = {COLUMNS(ZUV_ENTITY_NAME_) MEMBERS(ZUV_ENTITY_NAME_)}; \
        return names;                                                                                 \
    }                                                                                                 \
    template <class Record>                                                                           \
    void WriteColumns(Record& record) const {                                                         \
        COLUMNS(ZUV_ENTITY_WRITE_)                                                                    \
    }                                                                                                 \
    template <class Record>                                                                           \
    void ReadColumns(const Record& record) {                                                          \
        COLUMNS(ZUV_ENTITY_READ_)                                                                     \
    }                                                                                                 \
    COLUMNS(ZUV_ENTITY_COLUMN_)                                                                       \
    MEMBERS(ZUV_ENTITY_PROPERTY)                                                                      \
public:

#define ZUV_NO_MEMBERS(MEMBER)

#define ZUV_ENTITY_PROPERTY(Name, Type, notify)                                                      \
public:                                                                                               \
    ::Tavlek::Data::PropertyValue<Type> Name() const { return Name##_; }                              \
    void Set##Name(Type value) {                                                                      \
        ::Tavlek::Data::SetProperty<::Tavlek::Data::Notify::notify>(*this, Name##_, std::move(value), #Name); \
    }                                                                                                 \
                                                                                                      \
private:                                                                                              \
    Type Name##_ = ::Tavlek::Data::ZeroValue<Type>();

#define ZUV_ENTITY_NAME_(Name, ...) #Name,
#define ZUV_ENTITY_WRITE_(Name, ...) record.Name = Name##_;
#define ZUV_ENTITY_READ_(Name, ...) Set##Name(record.Name);
#define ZUV_ENTITY_COLUMN_(Name, Type, column, key, notify) ZUV_ENTITY_PROPERTY(Name, Type, notify)
