/*
 * Runs an operator action given its name and a JSON object of arguments. Run looks the name up in
 * a fixed table, wraps the arguments in Args and calls the entry, which pulls out typed values,
 * calls the matching OperatorActions method and turns the result into JSON. Changes pass the actor
 * on, while reads ignore it. Arguments are evaluated before the method is entered, so a missing or
 * mistyped one is refused with nothing changed.
 */
#include "cloud/admin/ActionCalls.h"

#include <functional>
#include <map>

#include "cloud/HttpError.h"

namespace cloud {

namespace {

using json = nlohmann::json;

// An argument of the call, of the type the action takes.
class Args {
  public:
    explicit Args(const json& args) : args_(args) {
        if (!args_.is_object()) throw HttpError::BadRequest("an action's arguments are an object");
    }
    std::string Text(const char* key) const { return Typed(key, &json::is_string, "text"); }
    bool Flag(const char* key) const { return Typed(key, &json::is_boolean, "true or false"); }
    int64_t Number(const char* key) const {
        return Typed(key, &json::is_number_integer, "a whole number");
    }
    // The fallback stands in for an absent key only. A key that is present with null or "5" still
    // goes through the type check and is refused.
    int64_t Number(const char* key, int64_t fallback) const {
        return args_.contains(key) ? Number(key) : fallback;
    }

  private:
    // The caller passes the json predicate to apply and the words for the error, so the three
    // public getters share one lookup and one message. The value comes back as json and converts
    // to the getter's return type, which the predicate has already matched. For whole numbers the
    // predicate looks at how the number was written: 5 passes, 5.0 does not.
    json Typed(const char* key, bool (json::*is)() const noexcept, const char* what) const {
        auto found = args_.find(key);
        if (found == args_.end() || !((*found).*is)()) {
            throw HttpError::BadRequest(std::string("argument \"") + key + "\" must be " + what);
        }
        return *found;
    }
    // Held by reference, so an Args must not outlive the JSON given to Run; an entry of the table
    // should use it during the call and not keep it.
    const json& args_;
};

// Row can be any type with a ToJson method; an empty list gives [] and not null.
template <class Row>
json Rows(const std::vector<Row>& rows) {
    json out = json::array();
    for (const auto& row : rows) out.push_back(row.ToJson());
    return out;
}

using Call = std::function<json(OperatorActions&, const std::string& actor, const Args&)>;

// The table is built on the first call and only read afterwards. A new action needs an entry here,
// and its name and argument keys are what consoles send, so renaming one breaks them.
const std::map<std::string, Call>& Calls() {
    static const std::map<std::string, Call> calls = {
        {"server.onoff",
         [](OperatorActions& a, const std::string& actor, const Args& args) {
             return a.SetServerOn(actor, args.Flag("on")).ToJson();
         }},
        {"server.version",
         [](OperatorActions& a, const std::string& actor, const Args& args) {
             return a.SetVersion(actor, args.Number("version")).ToJson();
         }},
        {"server.notice",
         [](OperatorActions& a, const std::string& actor, const Args& args) {
             return a.SetNotice(actor, args.Text("text")).ToJson();
         }},
        {"mail.list",
         [](OperatorActions& a, const std::string&, const Args&) { return Rows(a.ListMails()); }},
        {"mail.add",
         [](OperatorActions& a, const std::string& actor, const Args& args) {
             return a.AddMail(actor, args.Text("code"), args.Text("text"), args.Text("expiry"))
                 .ToJson();
         }},
        {"mail.remove",
         [](OperatorActions& a, const std::string& actor, const Args& args) {
             return a.RemoveMail(actor, args.Number("index")).ToJson();
         }},
        {"mail.onoff",
         [](OperatorActions& a, const std::string& actor, const Args& args) {
             return a.SetMailboxOn(actor, args.Flag("on")).ToJson();
         }},
        {"player.show",
         [](OperatorActions& a, const std::string&, const Args& args) {
             return a.FindPlayer(args.Text("nickname")).ToJson();
         }},
        {"player.ban",
         [](OperatorActions& a, const std::string& actor, const Args& args) {
             return a.BanChat(actor, args.Text("nickname"), args.Text("until")).ToJson();
         }},
        {"player.rankLimit",
         [](OperatorActions& a, const std::string& actor, const Args& args) {
             return a.SetRankLimit(actor, args.Text("nickname"), args.Flag("on")).ToJson();
         }},
        {"player.resetReload",
         [](OperatorActions& a, const std::string& actor, const Args& args) {
             return a.ResetReload(actor, args.Text("nickname")).ToJson();
         }},
        {"board.read",
         [](OperatorActions& a, const std::string&, const Args& args) {
             return Rows(a.ReadBoard(args.Text("board"), args.Number("limit", 100)));
         }},
        {"board.remove",
         [](OperatorActions& a, const std::string& actor, const Args& args) {
             return a.RemoveBoardEntry(actor, args.Text("board"), args.Text("nickname")).ToJson();
         }},
        {"tree.get", [](OperatorActions& a, const std::string&,
                        const Args& args) { return a.ReadTree(args.Text("path")); }},
        {"tree.write",
         [](OperatorActions& a, const std::string& actor, const Args& args) {
             // WriteTree fills answer while it runs, so the answer can be moved into the entry
             // only after that call has returned. AdminConsole::Write picks out this "answer"
             // field and drops the rest of the entry.
             json answer;
             json entry = a.WriteTree(actor, args.Text("method"), args.Text("path"),
                                      args.Text("body"), &answer)
                              .ToJson();
             entry["answer"] = std::move(answer);
             return entry;
         }},
        {"audit.list",
         [](OperatorActions& a, const std::string&, const Args& args) {
             // With no arguments this is ReadAudit(100, 0).
             return Rows(a.ReadAudit(args.Number("limit", 100), args.Number("before", 0)));
         }},
    };
    return calls;
}

}  // namespace

nlohmann::json ActionCalls::Run(OperatorActions& actions, const std::string& actor,
                                const std::string& name, const nlohmann::json& args) {
    // The name is checked before the arguments, so an unknown action answers 404 even when its
    // arguments are not an object.
    auto call = Calls().find(name);
    if (call == Calls().end()) throw HttpError(404, "no operator action is called " + name);
    return call->second(actions, actor, Args(args));
}

}  // namespace cloud
