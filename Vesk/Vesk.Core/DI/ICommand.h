#pragma once
// A use case: one operation over its argument record. TResult is often a task.
namespace Korvashane::Vesk::Core {

template <typename TResult, typename TArgs>
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual TResult Execute(const TArgs& args) = 0;
};

}  // namespace Korvashane::Vesk::Core
