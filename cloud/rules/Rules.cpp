/*
 * Builds a tree of rule nodes shaped like the JSON document and judges a request by walking it
 * along the path. A wildcard passed on the way binds its variable to the key, and each rule sees
 * data at its own level, not at the end of the path. One .read that holds is enough for a read. A
 * write needs a .write that grants it at or above its path, and the .validate rules must accept
 * what is left afterwards.
 */
#include "cloud/rules/Rules.h"

#include <fstream>
#include <set>
#include <sstream>

#include "cloud/HttpError.h"

namespace cloud {

extern const char* const kBuiltinRules;  // generated from cloud/database.rules.json

namespace {

using Node = Rules::Node;

std::optional<RuleExpr> ParseRule(const std::string& where, const json& value,
                                  const std::set<std::string>& vars) {
    if (value.is_boolean()) return RuleExpr::Constant(value.get<bool>());
    if (!value.is_string()) throw RulesError(where + ": a rule is a boolean or an expression");
    return RuleExpr::Parse(value.get<std::string>(), vars);
}

std::shared_ptr<Node> ParseNode(const std::string& where, const json& object,
                                std::set<std::string> vars) {
    if (!object.is_object()) throw RulesError(where + ": expected an object");
    auto node = std::make_shared<Node>();
    // Wildcards first, so the rules at this level can use their own $name.
    for (const auto& [key, value] : object.items()) {
        if (key.empty() || key[0] != '$') continue;
        if (!node->wildcard.empty()) throw RulesError(where + ": two wildcards at one level");
        // A wildcard may not reuse the name of one above it, because Descend would overwrite the
        // outer binding.
        if (key.size() < 2 || vars.count(key)) throw RulesError(where + ": bad wildcard " + key);
        node->wildcard = key;
    }
    for (const auto& [key, value] : object.items()) {
        std::string here = where + "/" + key;
        if (key == ".read") {
            node->read = ParseRule(here, value, vars);
        } else if (key == ".write") {
            node->write = ParseRule(here, value, vars);
        } else if (key == ".validate") {
            node->validate = ParseRule(here, value, vars);
        } else if (key == ".indexOn") {
            json list = value.is_string() ? json::array({value}) : value;
            if (!list.is_array()) throw RulesError(here + ": a name or a list of names");
            for (const auto& item : list) {
                if (!item.is_string()) throw RulesError(here + ": a name or a list of names");
                std::string name = item.get<std::string>();
                // ".value" is the one index name that is not taken as a path.
                if (name != ".value") {
                    try {
                        TreePath::Parse(name);
                    } catch (const HttpError&) {
                        throw RulesError(here + ": cannot index \"" + name + "\"");
                    }
                }
                node->indexOn.push_back(name);
            }
        } else if (!key.empty() && key[0] == '.') {
            // Refused so that a misspelt rule such as ".raed" stops the load and is not silently
            // left out.
            throw RulesError(here + ": unsupported rule");
        } else if (key[0] == '$') {
            std::set<std::string> inner = vars;
            // The name goes into a copy meant for the nodes under the wildcard; its literal
            // siblings are parsed without it.
            inner.insert(key);
            node->wildcardNode = ParseNode(here, value, inner);
        } else {
            if (!TreePath::ValidKey(key)) throw RulesError(here + ": not a valid key");
            node->children[key] = ParseNode(here, value, vars);
        }
    }
    return node;
}

// The rule node for a key below node (a literal match wins over the wildcard); binds the
// wildcard's variable.
const Node* Descend(const Node* node, const std::string& key,
                    std::map<std::string, std::string>& vars) {
    if (!node) return nullptr;
    auto found = node->children.find(key);
    // The choice is final: with both "a" and "$x" at a level, nothing under $x applies to key a,
    // even where a has no rules.
    if (found != node->children.end()) return found->second.get();
    if (node->wildcardNode) {
        vars[node->wildcard] = key;
        return node->wildcardNode.get();
    }
    return nullptr;
}

void CollectIndexes(const Node& node, std::vector<std::string>& pattern,
                    std::vector<IndexSpec>& out) {
    for (const auto& key : node.indexOn) out.push_back({pattern, key});
    for (const auto& [key, child] : node.children) {
        pattern.push_back(key);
        CollectIndexes(*child, pattern, out);
        pattern.pop_back();
    }
    if (node.wildcardNode) {
        // The pattern marks a wildcard with a bare "$", whatever its name. An index on score at
        // users/$uid gives the pattern users, $ and the key score.
        pattern.push_back("$");
        CollectIndexes(*node.wildcardNode, pattern, out);
        pattern.pop_back();
    }
}

}  // namespace

Rules Rules::Parse(const std::string& text) {
    json document;
    try {
        // The arguments mean no callback, exceptions on errors, and comments allowed in the file.
        document = json::parse(text, nullptr, true, true);
    } catch (const json::exception& e) {
        throw RulesError(std::string("rules file is not JSON: ") + e.what());
    }
    if (!document.is_object() || !document.contains("rules") || document.size() != 1) {
        throw RulesError("rules file must be {\"rules\": {...}}");
    }
    Rules rules;
    rules.root_ = ParseNode("rules", document["rules"], {});
    return rules;
}

Rules Rules::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RulesError("cannot read rules file " + path);
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

Rules Rules::Builtin() {
    return Parse(kBuiltinRules);
}

// For path a/b the .read rules at the root, at a and at a/b are tried in that order, and the first
// that holds decides. A deeper rule cannot take back a grant, and without one the answer is no.
bool Rules::CanRead(const TreePath& path, const json* auth, TreeView& data, int64_t nowMs) const {
    std::map<std::string, std::string> vars;
    RuleContext context{auth, &vars, &data, nullptr, TreePath(), nowMs};
    const Node* node = root_.get();
    for (size_t level = 0; node; ++level) {
        context.path = path.Prefix(level);
        if (node->read && node->read->Allows(context)) return true;
        if (level == path.depth()) break;
        node = Descend(node, path.keys()[level], vars);
    }
    return false;
}

bool Rules::Judge(const RuleExpr& rule, const RuleContext& context,
                  std::unordered_map<std::string, bool>& verdicts) {
    // The path names the rule and its variables, so the verdict holds for every written path
    // below it.
    auto [found, isNew] = verdicts.try_emplace(context.path.str(), false);
    if (isNew) found->second = rule.Allows(context);
    return found->second;
}

bool Rules::CanWriteAll(const std::vector<TreePath>& paths, const json* auth, TreeView& before,
                        TreeView& after, int64_t nowMs) const {
    // Shared by all paths of the request, so a rule on a common ancestor is evaluated once. The
    // two kinds of rule are kept apart, since one path may carry both.
    Verdicts verdicts;
    RuleContext context{auth, nullptr, &before, &after, TreePath(), nowMs};
    for (const auto& path : paths) {
        if (!CanWrite(path, context, verdicts)) return false;
    }
    return true;
}

bool Rules::CanWrite(const TreePath& path, RuleContext& context, Verdicts& verdicts) const {
    std::map<std::string, std::string> vars;
    // Points at a local, so it is good only during this call; the next call sets it again.
    context.vars = &vars;
    const Node* node = root_.get();
    bool granted = false;
    // Grants cascade down; every .validate on the way must hold for what stays.
    for (size_t level = 0; node; ++level) {
        context.path = path.Prefix(level);
        if (!granted && node->write) granted = Judge(*node->write, context, verdicts.write);
        // Leaves before the .validate of the written path itself, which ValidateNew checks
        // together with what lies beneath.
        if (level == path.depth()) break;
        // An ancestor emptied by the write has nothing to validate, so removing its last child is
        // not refused here.
        if (node->validate && context.after->Exists(context.path) &&
            !Judge(*node->validate, context, verdicts.validate)) {
            return false;
        }
        node = Descend(node, path.keys()[level], vars);
    }
    if (!granted) return false;
    // Without a rule at or below the node there is nothing to validate, and no need to read the
    // new value (a whole record, for the game's records).
    if (!node || (!node->validate && node->children.empty() && !node->wildcardNode)) return true;
    return ValidateNew(*node, path, context.after->Get(path), vars, context);
}

// Goes down the new value and the rules side by side. Writing {name: 'x'} to users/u1 checks the
// .validate at users/u1 first, then the one at users/u1/name.
bool Rules::ValidateNew(const Node& node, const TreePath& path, const json& value,
                        std::map<std::string, std::string>& vars, RuleContext& context) const {
    if (value.is_null()) return true;  // removals are not validated
    context.path = path;
    if (node.validate && !node.validate->Allows(context)) return false;
    if (!value.is_object()) return true;
    for (const auto& [key, child] : value.items()) {
        // A copy for each child, so that a name bound for one key does not carry over to its
        // siblings.
        std::map<std::string, std::string> inner = vars;
        const Node* next = Descend(&node, key, inner);
        // No rule node for this key means none further down either, so its whole value is
        // accepted.
        if (!next) continue;
        context.vars = &inner;
        bool ok = ValidateNew(*next, path.Child(key), child, inner, context);
        // inner ends with this turn of the loop, so the context must point back at the caller's
        // variables.
        context.vars = &vars;
        if (!ok) return false;
    }
    return true;
}

std::vector<IndexSpec> Rules::Indexes() const {
    std::vector<IndexSpec> out;
    std::vector<std::string> pattern;
    CollectIndexes(*root_, pattern, out);
    return out;
}

}  // namespace cloud
