/*
 * Turns the text of a rule into a tree of nodes by recursive descent, and later computes that tree
 * against a request. The parser refuses names, methods and variables it does not know with
 * RulesError, so such mistakes show when the rules are loaded. The evaluator signals wrong types
 * and bad paths with EvalFault, which Allows turns into a denial. A snapshot is only a view and a
 * path until a method asks for its data, so moving about with child() and parent() reads nothing.
 */
#include "cloud/rules/RuleExpr.h"

#include <cctype>

#include "cloud/HttpError.h"

namespace cloud {

namespace {

// Raised while evaluating (wrong types, bad child path): the rule then denies.
struct EvalFault {};

enum class Op {
    Literal,
    Identifier,
    Var,
    Member,
    Call,
    List,
    Not,
    And,
    Or,
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge,
    Add
};

}  // namespace

// Nodes are const once the parser has linked them, so copies of a RuleExpr can share one tree.
struct RuleExpr::Node {
    Op op;
    json literal;                                   // Literal
    std::string name;                               // Identifier, Var, Member, Call
    std::vector<std::shared_ptr<const Node>> args;  // operands; Member/Call: target first
};

namespace {

using NodePtr = std::shared_ptr<const RuleExpr::Node>;

// Only the name is checked while parsing. The target and the arguments are checked during
// evaluation, so data.val(1) parses but denies.
const std::set<std::string> kMethods = {"val",         "child",     "parent",   "exists",
                                        "hasChildren", "isString",  "isNumber", "isBoolean",
                                        "contains",    "beginsWith"};
// Evaluator::Identifier treats whatever it does not test for as root, so a name added here needs
// its own branch there.
const std::set<std::string> kIdentifiers = {"auth", "data", "newData", "root", "now"};

// One method per level of precedence, each calling the next tighter one: "||", "&&", equality,
// order, "+", "!", then "." and calls. So a || b && c groups as a || (b && c). The parser keeps
// references to the text and the variable names, which must outlive it.
class Parser {
  public:
    Parser(const std::string& text, const std::set<std::string>& vars) : s_(text), vars_(vars) {}

    NodePtr ParseAll() {
        NodePtr node = ParseOr();
        Skip();
        // Without this test "true false" would pass as "true"; here it fails at offset 5.
        if (pos_ != s_.size()) Fail("unexpected \"" + s_.substr(pos_, 10) + "\"");
        return node;
    }

  private:
    // Nesting (brackets, "!", method arguments) deeper than any rule needs is refused before it
    // runs out of stack, here or when the expression is evaluated.
    static constexpr int kMaxDepth = 64;
    // Counts a level for as long as the object lives. The outermost ParseOr takes the first level,
    // so 63 brackets inside one another reach 64 and pass, and one more is refused.
    class Nested {
      public:
        explicit Nested(Parser& parser) : parser_(parser) {
            if (++parser_.depth_ > kMaxDepth) parser_.Fail("nested too deeply");
        }
        ~Nested() { --parser_.depth_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

      private:
        Parser& parser_;
    };

    [[noreturn]] void Fail(const std::string& what) const {
        throw RulesError("rule \"" + s_ + "\": " + what + " at offset " + std::to_string(pos_));
    }
    void Skip() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    // Matches a prefix of what follows, so where one token begins another the caller must try the
    // longer one first. On a mismatch only white space has been passed.
    bool Eat(const std::string& token) {
        Skip();
        if (s_.compare(pos_, token.size(), token) != 0) return false;
        pos_ += token.size();
        return true;
    }
    static NodePtr Make(Op op, std::vector<NodePtr> args, std::string name = {}, json lit = {}) {
        auto node = std::make_shared<RuleExpr::Node>();
        node->op = op;
        node->args = std::move(args);
        node->name = std::move(name);
        node->literal = std::move(lit);
        return node;
    }

    NodePtr ParseOr() {
        Nested nested(*this);
        NodePtr left = ParseAnd();
        while (Eat("||")) left = Make(Op::Or, {left, ParseAnd()});
        return left;
    }
    // Needs no Nested of its own: recursion back to this level goes through ParseOr, which counts
    // it.
    NodePtr ParseAnd() {
        NodePtr left = ParseEquality();
        while (Eat("&&")) left = Make(Op::And, {left, ParseEquality()});
        return left;
    }
    NodePtr ParseEquality() {
        NodePtr left = ParseRelational();
        while (true) {
            // With "==" tried first, "===" would leave a "=" behind that no operand can start
            // with. Both spellings give the same node.
            if (Eat("===") || Eat("==")) {
                left = Make(Op::Eq, {left, ParseRelational()});
            } else if (Eat("!==") || Eat("!=")) {
                left = Make(Op::Ne, {left, ParseRelational()});
            } else {
                return left;
            }
        }
    }
    // A chain such as 1 < 2 < 3 parses as (1 < 2) < 3, which then compares a boolean with a number
    // and denies.
    NodePtr ParseRelational() {
        NodePtr left = ParseAdditive();
        while (true) {
            if (Eat("<=")) {
                left = Make(Op::Le, {left, ParseAdditive()});
            } else if (Eat(">=")) {
                left = Make(Op::Ge, {left, ParseAdditive()});
            } else if (Eat("<")) {
                left = Make(Op::Lt, {left, ParseAdditive()});
            } else if (Eat(">")) {
                left = Make(Op::Gt, {left, ParseAdditive()});
            } else {
                return left;
            }
        }
    }
    NodePtr ParseAdditive() {
        NodePtr left = ParseUnary();
        while (Eat("+")) left = Make(Op::Add, {left, ParseUnary()});
        return left;
    }
    NodePtr ParseUnary() {
        Skip();
        if (pos_ < s_.size() && s_[pos_] == '!' && s_.compare(pos_, 2, "!=") != 0) {
            ++pos_;
            // A run of "!" recurses here without passing ParseOr, so it has to be counted
            // separately. The operand includes its "." and calls, so !data.exists() negates the
            // result, while !a == b means (!a) == b.
            Nested nested(*this);
            return Make(Op::Not, {ParseUnary()});
        }
        return ParsePostfix();
    }
    // Wraps the node anew for each "." so that the chain evaluates from the left: in
    // data.child('a').val() the outer node is val, its target is child, and the target of that is
    // data.
    NodePtr ParsePostfix() {
        NodePtr node = ParsePrimary();
        while (Eat(".")) {
            std::string name = Identifier();
            if (name.empty()) Fail("a name must follow \".\"");
            if (Eat("(")) {
                if (!kMethods.count(name)) Fail("unsupported method " + name + "()");
                std::vector<NodePtr> args{node};
                if (!Eat(")")) {
                    do {
                        args.push_back(ParseOr());
                    } while (Eat(","));
                    if (!Eat(")")) Fail("expected \")\"");
                }
                node = Make(Op::Call, std::move(args), name);
            } else {
                // Any member name is accepted here, since what auth holds is known only during
                // evaluation.
                node = Make(Op::Member, {node}, name);
            }
        }
        return node;
    }
    std::string Identifier() {
        Skip();
        size_t start = pos_;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) ||
                                    s_[pos_] == '_' || (s_[pos_] == '$' && pos_ == start))) {
            ++pos_;
        }
        return s_.substr(start, pos_ - start);
    }
    NodePtr ParsePrimary() {
        Skip();
        if (pos_ >= s_.size()) Fail("unexpected end");
        char c = s_[pos_];
        if (c == '(') {
            ++pos_;
            // Brackets leave no node of their own; they only start again at the loosest operator.
            NodePtr inner = ParseOr();
            if (!Eat(")")) Fail("expected \")\"");
            return inner;
        }
        if (c == '[') {
            ++pos_;
            std::vector<NodePtr> items;
            if (!Eat("]")) {
                do {
                    items.push_back(ParseOr());
                } while (Eat(","));
                if (!Eat("]")) Fail("expected \"]\"");
            }
            return Make(Op::List, std::move(items));
        }
        if (c == '\'' || c == '"') return Make(Op::Literal, {}, {}, String(c));
        if (std::isdigit(static_cast<unsigned char>(c))) return Make(Op::Literal, {}, {}, Number());
        std::string name = Identifier();
        if (name.empty()) Fail("unexpected \"" + std::string(1, c) + "\"");
        if (name == "true") return Make(Op::Literal, {}, {}, true);
        if (name == "false") return Make(Op::Literal, {}, {}, false);
        if (name == "null") return Make(Op::Literal, {}, {}, nullptr);
        if (name[0] == '$') {
            // A variable counts as known only where a wildcard at or above this place of the rules
            // binds it.
            if (!vars_.count(name)) Fail("unknown variable " + name);
            return Make(Op::Var, {}, name);
        }
        if (!kIdentifiers.count(name)) Fail("unsupported name " + name);
        return Make(Op::Identifier, {}, name);
    }
    json String(char quote) {
        ++pos_;
        std::string out;
        while (pos_ < s_.size() && s_[pos_] != quote) {
            // The character after a backslash is taken as it stands, so an escaped quote does not
            // end the string.
            if (s_[pos_] == '\\' && pos_ + 1 < s_.size()) ++pos_;
            out += s_[pos_++];
        }
        if (pos_ >= s_.size()) Fail("unterminated string");
        ++pos_;
        return out;
    }
    // Digits alone give an integer, and a point makes the literal a double. A sign is not part of
    // a literal, and the subset has no minus, so -1 is refused.
    json Number() {
        size_t start = pos_;
        while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        if (pos_ < s_.size() && s_[pos_] == '.') {
            ++pos_;
            while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
            return std::stod(s_.substr(start, pos_ - start));
        }
        try {
            return std::stoll(s_.substr(start, pos_ - start));
        } catch (const std::exception&) {
            // 9223372036854775808, one above the largest int64_t, ends here.
            Fail("number out of range");
        }
    }

    const std::string& s_;
    const std::set<std::string>& vars_;
    size_t pos_ = 0;
    int depth_ = 0;
};

// A value during evaluation: plain JSON, a snapshot (data, newData, root and what they lead
// to) or a list of child names for hasChildren.
struct Value {
    // kind says which of the other fields count: value for Json, view and path for Snapshot, list
    // for List.
    enum class Kind { Json, Snapshot, List } kind = Kind::Json;
    json value;
    TreeView* view = nullptr;
    TreePath path;
    std::vector<std::string> list;

    static Value Of(json v) {
        Value out;
        out.value = std::move(v);
        return out;
    }
    static Value Snap(TreeView* view, TreePath path) {
        Value out;
        out.kind = Kind::Snapshot;
        out.view = view;
        out.path = std::move(path);
        return out;
    }
};

// A bare snapshot is not a value, so data == null denies and data.val() is needed. The reference
// points into v: a caller passing a temporary may use it only within the same full expression.
const json& AsJson(const Value& v) {
    if (v.kind != Value::Kind::Json) throw EvalFault{};
    return v.value;
}
bool AsBool(const Value& v) {
    const json& j = AsJson(v);
    // Nothing but a boolean has a truth value; 1 && true denies.
    if (!j.is_boolean()) throw EvalFault{};
    return j.get<bool>();
}
const std::string& AsString(const Value& v) {
    const json& j = AsJson(v);
    if (!j.is_string()) throw EvalFault{};
    return j.get_ref<const std::string&>();
}

// nlohmann compares integers and doubles by value, and containers deeply.
bool Equal(const json& a, const json& b) {
    // Values of different types are simply unequal, where Compare would fault: 1 == '1' is false.
    return a == b;
}

int Compare(const json& a, const json& b) {
    if (a.is_number() && b.is_number()) {
        // Doubles hold 53 bits, so as doubles 9007199254740992 and 9007199254740993 would come out
        // equal.
        if (a.is_number_integer() && b.is_number_integer()) {
            auto x = a.get<int64_t>(), y = b.get<int64_t>();
            return x < y ? -1 : x > y ? 1 : 0;
        }
        auto x = a.get<double>(), y = b.get<double>();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (a.is_string() && b.is_string()) {
        // Byte order, which for UTF-8 is the order of the code points.
        return a.get_ref<const std::string&>().compare(b.get_ref<const std::string&>());
    }
    // Mixed or unordered types fault instead of giving an answer, so null < 5 and null >= 5 both
    // deny.
    throw EvalFault{};
}

// A child path given to child()/hasChildren(): keys separated by "/".
TreePath ChildPath(const TreePath& base, const std::string& relative) {
    try {
        return base.Append(TreePath::Parse(relative));
    } catch (const HttpError&) {
        // Allows catches only EvalFault; left as it was, a malformed path would end the request
        // with an HTTP error instead of a denial.
        throw EvalFault{};
    }
}

// Computes a node by computing its operands first. A fault in any operand that is reached abandons
// the whole expression.
class Evaluator {
  public:
    explicit Evaluator(const RuleContext& context) : c_(context) {}

    Value Eval(const RuleExpr::Node& n) {
        switch (n.op) {
            case Op::Literal:
                return Value::Of(n.literal);
            case Op::Var: {
                if (!c_.vars) throw EvalFault{};
                auto found = c_.vars->find(n.name);
                if (found == c_.vars->end()) throw EvalFault{};
                return Value::Of(found->second);
            }
            case Op::Identifier:
                return Identifier(n.name);
            case Op::Member:
                return Member(Eval(*n.args[0]), n.name);
            case Op::Call:
                return Call(n);
            case Op::List: {
                Value out;
                out.kind = Value::Kind::List;
                // An item that is not a string faults, so a list can hold nothing but names.
                for (const auto& item : n.args) out.list.push_back(AsString(Eval(*item)));
                return out;
            }
            case Op::Not:
                return Value::Of(!AsBool(Eval(*n.args[0])));
            case Op::And:
                // The right side is evaluated only when the left is true. Rules such as auth !=
                // null && auth.uid == $uid depend on it, as auth.uid faults when auth is null.
                return Value::Of(AsBool(Eval(*n.args[0])) && AsBool(Eval(*n.args[1])));
            case Op::Or:
                // A fault on the left is not the same as false: auth.uid == 'a' || true denies
                // when auth is null, because the right side is never reached.
                return Value::Of(AsBool(Eval(*n.args[0])) || AsBool(Eval(*n.args[1])));
            case Op::Eq:
                return Value::Of(Equal(AsJson(Eval(*n.args[0])), AsJson(Eval(*n.args[1]))));
            case Op::Ne:
                return Value::Of(!Equal(AsJson(Eval(*n.args[0])), AsJson(Eval(*n.args[1]))));
            case Op::Lt:
                return Value::Of(Compare(AsJson(Eval(*n.args[0])), AsJson(Eval(*n.args[1]))) < 0);
            case Op::Le:
                return Value::Of(Compare(AsJson(Eval(*n.args[0])), AsJson(Eval(*n.args[1]))) <= 0);
            case Op::Gt:
                return Value::Of(Compare(AsJson(Eval(*n.args[0])), AsJson(Eval(*n.args[1]))) > 0);
            case Op::Ge:
                return Value::Of(Compare(AsJson(Eval(*n.args[0])), AsJson(Eval(*n.args[1]))) >= 0);
            case Op::Add:
                return Add(AsJson(Eval(*n.args[0])), AsJson(Eval(*n.args[1])));
        }
        throw EvalFault{};
    }

  private:
    Value Identifier(const std::string& name) {
        if (name == "auth") return Value::Of(c_.auth ? *c_.auth : json(nullptr));
        if (name == "now") return Value::Of(c_.nowMs);
        if (name == "data") return Value::Snap(c_.before, c_.path);
        // A read has no tree after the request, so there newData shows the same as data.
        if (name == "newData") return Value::Snap(c_.after ? c_.after : c_.before, c_.path);
        // Root stays at the top of the committed tree whatever path the rule stands at, also
        // during a write.
        return Value::Snap(c_.before, TreePath());  // root
    }

    static Value Member(const Value& target, const std::string& name) {
        const json& j = AsJson(target);
        if (j.is_string() && name == "length") {
            // Characters, as the hosted service counts them, not bytes.
            int64_t count = 0;
            // Bytes of the form 10xxxxxx continue a character and are not counted: "é" is C3 A9
            // and gives 1.
            for (unsigned char ch : j.get_ref<const std::string&>()) count += (ch & 0xC0) != 0x80;
            return Value::Of(count);
        }
        if (j.is_object()) {
            auto found = j.find(name);
            // A missing member faults and does not read as null, so comparing it with null denies
            // as well.
            if (found == j.end()) throw EvalFault{};
            return Value::Of(*found);
        }
        throw EvalFault{};
    }

    // Joins two strings or sums two numbers, with no conversion between them: 'a' + 1 faults. Two
    // integers give an integer, so now plus a whole number of milliseconds stays exact.
    static Value Add(const json& a, const json& b) {
        if (a.is_string() && b.is_string()) {
            return Value::Of(a.get_ref<const std::string&>() + b.get_ref<const std::string&>());
        }
        if (a.is_number_integer() && b.is_number_integer()) {
            return Value::Of(a.get<int64_t>() + b.get<int64_t>());
        }
        if (a.is_number() && b.is_number()) return Value::Of(a.get<double>() + b.get<double>());
        throw EvalFault{};
    }

    Value Call(const RuleExpr::Node& n) {
        Value target = Eval(*n.args[0]);
        std::vector<Value> args;
        for (size_t i = 1; i < n.args.size(); ++i) args.push_back(Eval(*n.args[i]));
        // Plain values have string methods only, so data.val().child('a') denies, as does a string
        // method on a number.
        if (target.kind == Value::Kind::Json) return StringMethod(AsString(target), n.name, args);
        if (target.kind != Value::Kind::Snapshot) throw EvalFault{};
        return SnapshotMethod(target, n.name, args);
    }

    static Value StringMethod(const std::string& s, const std::string& name,
                              const std::vector<Value>& args) {
        if (args.size() != 1) throw EvalFault{};
        const std::string& arg = AsString(args[0]);
        if (name == "contains") return Value::Of(s.find(arg) != std::string::npos);
        // When arg is longer than s, compare sees only what s has and the answer is false; an
        // empty arg gives true.
        if (name == "beginsWith") return Value::Of(s.compare(0, arg.size(), arg) == 0);
        throw EvalFault{};
    }

    static Value SnapshotMethod(const Value& snap, const std::string& name,
                                const std::vector<Value>& args) {
        TreeView& view = *snap.view;
        // Handled ahead of the test below, which turns away arguments for every method but
        // hasChildren.
        if (name == "child") {
            if (args.size() != 1) throw EvalFault{};
            return Value::Snap(snap.view, ChildPath(snap.path, AsString(args[0])));
        }
        if (!args.empty() && name != "hasChildren") throw EvalFault{};
        if (name == "parent") {
            // The root has no parent, so stepping above it denies.
            if (snap.path.IsRoot()) throw EvalFault{};
            return Value::Snap(snap.view, snap.path.Parent());
        }
        // Asks the view directly, which can often answer without building the value.
        if (name == "exists") return Value::Of(view.Exists(snap.path));
        if (name == "hasChildren") {
            // Without a list the question is whether there are children at all, which only an
            // object has.
            if (args.empty()) return Value::Of(view.Get(snap.path).is_object());
            if (args.size() != 1 || args[0].kind != Value::Kind::List) throw EvalFault{};
            // Each name may itself be a path such as a/b, and all must exist; an empty list is
            // therefore true.
            for (const auto& key : args[0].list) {
                if (!view.Exists(ChildPath(snap.path, key))) return Value::Of(false);
            }
            return Value::Of(true);
        }
        json value = view.Get(snap.path);
        // Only val() hands out the read form; the type tests below look at the value as stored.
        if (name == "val") return Value::Of(JsonTree::ReadForm(std::move(value)));
        if (name == "isString") return Value::Of(value.is_string());
        if (name == "isNumber") return Value::Of(value.is_number());
        if (name == "isBoolean") return Value::Of(value.is_boolean());
        throw EvalFault{};
    }

    const RuleContext& c_;
};

}  // namespace

RuleExpr RuleExpr::Parse(const std::string& text, const std::set<std::string>& vars) {
    RuleExpr expr;
    expr.root_ = Parser(text, vars).ParseAll();
    expr.text_ = text;
    return expr;
}

// Serves rules written as a JSON boolean, which have no text to parse; text_ is filled so that
// text() works for them too.
RuleExpr RuleExpr::Constant(bool value) {
    RuleExpr expr;
    auto node = std::make_shared<Node>();
    node->op = Op::Literal;
    node->literal = value;
    expr.root_ = node;
    expr.text_ = value ? "true" : "false";
    return expr;
}

// Needs a root_, which Parse and Constant set. Errors other than EvalFault, such as those a view
// may throw, pass through to the caller.
bool RuleExpr::Allows(const RuleContext& context) const {
    try {
        Value result = Evaluator(context).Eval(*root_);
        // A rule that ends in a string, a number or a bare snapshot denies, even though nothing
        // faulted.
        return result.kind == Value::Kind::Json && result.value.is_boolean() &&
               result.value.get<bool>();
    } catch (const EvalFault&) {
        return false;
    }
}

}  // namespace cloud
