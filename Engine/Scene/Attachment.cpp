/*
 * An attachment enters itself in its owner's list when made and leaves it on ending, at the latest
 * in its destructor.
 */
#include "Engine/Scene/Attachment.h"

#include "Engine/Scene/Node.h"

namespace obrin {

Attachment::Attachment(Node* owner) : owner_(owner)
{
    if (owner_)
        owner_->attachments_.push_back(this);
}

Attachment::~Attachment()
{
    end();
}

void Attachment::end()
{
    if (owner_)
        std::erase(owner_->attachments_, this);
    owner_ = nullptr;
    active_ = false;
}

} // namespace obrin
