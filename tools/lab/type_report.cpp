/*
 * Turns the type registry into a JSON description, and that into a Markdown page. The collector
 * climbs from each registered type to its bases and steps sideways into the record types that
 * fields hold, keeping one entry per type name. Defaults come from a live instance where one can
 * be made. The page is written from the JSON alone, so that step needs neither registry nor World.
 */
#include "lab/type_report.h"

namespace lab {

using namespace engine;

namespace {

// Collects one entry per type name in `types`. Add and Fields call each other: a field that holds
// a record leads to Add for that record, which reads its fields in turn.
class TypeReport {
 public:
  // `sample` is an instance with its defaults, if there is one.
  void Add(const TypeInfo& type, const void* sample) {
    // The empty entry goes in before the fields are read, so a record that leads back to itself
    // stops here instead of recursing forever. A type seen again keeps its first entry and the
    // defaults of the first sample.
    if (&type == &TypeOf<Object>() || !types.emplace(type.name, Json()).second) return;
    const char* kind = type.IsA(TypeOf<Component>()) ? "component"
                       : type.IsA(TypeOf<Asset>())   ? "asset"
                                                     : "record";
    const bool hasBase = type.base && type.base != &TypeOf<Object>();
    Json entry = Json::Object().Set("kind", kind).Set("base", hasBase ? type.base->name : Json());
    entry.Set("fields", Fields(type, sample)).Set("operations", Operations(type));
    // Looked up by name again, because Fields may have added records to the table since the empty
    // entry went in.
    types[type.name] = std::move(entry);
  }

  void AddObjectType(const TypeInfo& type) {
    if (!type.CanCreate()) {
      Add(type, nullptr);
    } else if (type.IsA(TypeOf<Component>())) {
      // A component's properties may ask its node.
      Add(type, AsOwner(World::Current().Root().AddChild(type.name, false)->Add(type)));
    } else {
      // The temporary instance lives until the end of this statement, so the pointer holds for the
      // whole of Add.
      Add(type, type.Create().get());
    }
    // The climb does not stop at a base that is already known; Add turns the repeat away.
    if (type.base) AddObjectType(*type.base);
  }

  Table<Json> types;

 private:
  Json Fields(const TypeInfo& type, const void* sample) {
    Json fields = Json::Object();
    for (const Field& field : type.fields) {
      fields.Set(field.name, Json::Object()
                                 .Set("type", field.codec().Name())
                                 .Set("default", sample ? field.Write(sample) : Json()));
      // Goes down through the item codecs until there is none, so a list of lists of records still
      // reaches the record.
      for (const Codec* codec = &field.codec(); codec; codec = codec->ItemCodec()) {
        if (codec->RecordType()) Add(*codec->RecordType(), codec->New().get());
      }
    }
    return fields;
  }

  static Json Operations(const TypeInfo& type) {
    Json operations = Json::Array();
    for (const Operation& operation : type.operations) {
      Json parameters = Json::Array();
      for (const Codec* codec : operation.parameters) parameters.Items().Add(codec->Name());
      operations.Items().Add(
          Json::Object().Set("name", operation.name).Set("parameters", parameters));
    }
    return operations;
  }
};

// A default is shown unless it is empty, zero or a whole record.
std::string FieldText(const std::string& name, const Json& field) {
  // The dumped text is compared, hence both "0" and "0.0". A field `count` of type `int` gives
  // `int count = 3` for a default of 3, but just `int count` for 0. "null" also covers types that
  // had no sample.
  static const List<std::string> kPlain{"null", "false", "0", "0.0", "\"\"", "[]"};
  const std::string fallback = field["default"].Dump();
  const bool shown = !field["default"].IsObject() && !kPlain.Contains(fallback);
  return fmt::format("`{} {}{}`", field["type"].Text(), name, shown ? " = " + fallback : "");
}

std::string OperationText(const Json& operation) {
  List<std::string> parameters;
  for (const Json& parameter : operation["parameters"].Items()) parameters.Add(parameter.Text());
  return fmt::format("`{}({})`", operation["name"].Text(), Join(parameters, ", "));
}

}  // namespace

Json DescribeTypes(const Registry& registry) {
  TypeReport report;
  for (const auto& [name, type] : registry.Types()) report.AddObjectType(*type);
  Json json = Json::Object();
  for (auto& [name, entry] : report.types) json.Set(name, std::move(entry));
  return json;
}

std::string WriteReference(const Json& types) {
  std::string page =
      "# Component reference\n\nEvery type that content can name. Written by "
      "`latchkey-lab reference > docs/reference.md`.\n";
  for (const auto& [name, type] : types.Members()) {
    // A type without a base has null here, which is no text.
    const std::string base = type["base"].IsText() ? " : " + type["base"].Text() : "";
    page += fmt::format("\n**{}**{} ({})\n", name, base, type["kind"].Text());
    List<std::string> fields, operations;
    for (const auto& [field, about] : type["fields"].Members()) fields.Add(FieldText(field, about));
    for (const Json& operation : type["operations"].Items())
      operations.Add(OperationText(operation));
    if (!fields.empty()) page += "- fields: " + Join(fields, ", ") + "\n";
    if (!operations.empty()) page += "- operations: " + Join(operations, ", ") + "\n";
  }
  return page;
}

}  // namespace lab
