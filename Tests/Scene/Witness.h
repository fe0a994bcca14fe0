#pragma once

#include "Engine/Scene/Node.h"

namespace obrin {

/// Writes down what happens to it: "+a" for entering, "!a" for a finished entry, "-a" for leaving, "~a" for dying.
class Witness : public Node {
public:
    Witness(std::string& record, std::string_view name) : record_(record) { setName(name); }
    ~Witness() override { note('~'); }

    std::function<void()> whenEntered;

private:
    void onEnter() override
    {
        note('+');
        if (whenEntered)
            whenEntered();
    }

    void onEnterTransitionDidFinish() override { note('!'); }
    void onExit() override { note('-'); }
    void note(char sign) { record_ += sign + name(); }

    std::string& record_;
};

} // namespace obrin
