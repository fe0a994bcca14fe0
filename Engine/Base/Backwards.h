#pragma once

namespace obrin {

/// A container seen from its last element to its first, for a range-for.
template <class Container>
class Backwards {
public:
    explicit Backwards(Container& container) : container_(container) {}

    auto begin() const { return container_.rbegin(); }
    auto end() const { return container_.rend(); }

private:
    Container& container_;
};

template <class Container>
Backwards<Container> backwards(Container& container)
{
    return Backwards<Container>(container);
}

/// A temporary would be gone before the loop's first step.
template <class Container>
void backwards(const Container&&) = delete;

} // namespace obrin
