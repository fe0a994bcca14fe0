#pragma once

#include <string>
#include <utility>
#include <vector>

namespace obrin::replay {

/// One line of a script, read word by word. Whatever goes wrong with it is kept as its failure: the first one counts,
/// and reading goes on with empty words and zeros.
class Step {
public:
    /// Words are parted by blanks; double quotes make one of several, with \n, \" and \\ inside; # starts a comment.
    explicit Step(std::string_view line);

    bool atEnd() const { return next_ == words_.size(); }
    /// Takes the next word if it is this one, and not in quotes.
    bool accept(std::string_view keyword);
    bool nextIsQuoted() const { return !atEnd() && words_[next_].isQuoted; }
    bool nextIsNumber() const;
    std::string word();
    double number();
    int integer() { return static_cast<int>(number()); }

    /// Takes the next word, and gives what the table holds for it; null, and a failure, when that is nothing.
    template <class T, std::size_t Count>
    const T* choose(const std::pair<std::string_view, T> (&table)[Count], std::string_view what)
    {
        const std::string chosen = word();
        for (const auto& [name, entry] : table) {
            if (name == chosen)
                return &entry;
        }
        fail("\"" + chosen + "\" is no " + std::string(what));
        return nullptr;
    }

    /// Fails if words are left. True when the step has not failed, and so may be carried out.
    bool isComplete();
    void fail(std::string reason);
    bool hasFailed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

private:
    struct Word {
        std::string text;
        bool isQuoted = false;
    };

    void readQuoted(std::string_view& rest);

    std::vector<Word> words_;
    std::size_t next_ = 0;
    std::string failure_;
};

} // namespace obrin::replay
