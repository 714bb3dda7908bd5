/*
 * Builds the listed layouts once, on first use, and finds them by exact name; the pointers handed
 * out point into that static list and outlive the call.
 */
#include "tools/sheetgen/layout.h"

namespace zoop::sheetgen {

std::vector<const Layout*> allLayouts() {
    static const std::vector<Layout> layouts = listedLayouts();
    std::vector<const Layout*> result;
    for (const Layout& layout : layouts) result.push_back(&layout);
    return result;
}

const Layout* findLayout(std::string_view name) {
    for (const Layout* layout : allLayouts()) {
        if (layout->name == name) return layout;
    }
    return nullptr;
}

}  // namespace zoop::sheetgen
