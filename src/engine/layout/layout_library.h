#pragma once

#include <list>
#include <map>
#include <string>

#include "engine/core/xml_file.h"
#include "engine/layout/blueprint.h"
#include "engine/layout/placeholders.h"

namespace torvane {

/// All layout files, and the blueprints that they expand to.
class LayoutLibrary {
 public:
  /// Reads every file in the assets' layouts folder.
  LayoutLibrary();
  static LayoutLibrary& Current();

  void AddFile(const std::string& fileName, std::string_view xml);
  bool Has(std::string_view layout) const { return layouts.contains(layout); }
  std::vector<std::string> Names() const;
  /// Expanded on first use.
  const Blueprint& Get(std::string_view layout);

 private:
  struct Element {
    const XmlFile* file;
    pugi::xml_node xml;

    std::string Where() const { return file->Where(xml); }
  };
  using Elements = std::map<std::string, Element, std::less<>>;

  struct Scope {
    Variables variables;
    /// What the user of the template being expanded put inside it, and no Slot has taken yet.
    std::vector<Blueprint>* content = nullptr;
    int depth = 0;
  };

  static void Define(Elements& elements, const std::string& name, Element element);
  void Expand(Element element, const Scope& scope, std::vector<Blueprint>& out);
  void ExpandChildren(Element element, const Scope& scope, std::vector<Blueprint>& out);
  void ExpandRepeat(Element element, const Blueprint& given, Scope scope, std::vector<Blueprint>& out);
  Blueprint ExpandTemplate(Element definition, Blueprint& given, int depth);
  Blueprint ExpandLayout(std::string_view name, int depth);
  Blueprint ReadAttributes(Element element, const Variables& variables) const;
  void ApplyStyle(std::string_view name, const std::string& where, Blueprint& target, int depth) const;

  std::list<XmlFile> files;
  Elements layouts;
  Elements templates;
  Elements styles;
  std::map<std::string, Blueprint, std::less<>> blueprints;
};

}  // namespace torvane
