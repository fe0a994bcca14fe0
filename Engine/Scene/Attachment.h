#pragma once

#include <vector>

namespace obrin {

class Node;

/// What lasts no longer than its node: a running action, a timer, a listener.
///
/// The node does not own it. Ending only cuts the tie, and its keeper disposes of it when the frame is over; so it may
/// be ended from within its own call, and a dying node needs nobody's help.
class Attachment {
public:
    /// Without an owner it lasts until it is ended.
    explicit Attachment(Node* owner);
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    virtual ~Attachment();

    /// Null once it has ended.
    Node* owner() const { return owner_; }
    bool isActive() const { return active_; }
    void end();

private:
    Node* owner_;
    bool active_ = true;
};

/// Takes the ended attachments out of a list of owning pointers; false when there were none.
template <class Pointer>
bool disposeOfEndedIn(std::vector<Pointer>& attachments)
{
    // They die only once the list is whole again: what they kept alive may use it from its destructor.
    std::vector<Pointer> ended;
    for (Pointer& attachment : attachments) {
        if (!attachment->isActive())
            ended.push_back(std::move(attachment));
    }
    if (ended.empty())
        return false;
    std::erase(attachments, nullptr);
    return true;
}

} // namespace obrin
