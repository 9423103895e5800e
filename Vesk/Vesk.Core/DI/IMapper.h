#pragma once
// Converts one input to one output: cursor rows to entities, documents to entities,
// text ids to enumerations.
namespace Korvashane::Vesk::Core {

template <typename TInput, typename TOutput>
class IMapper {
public:
    virtual ~IMapper() = default;
    virtual TOutput Map(const TInput& input) = 0;
};

}  // namespace Korvashane::Vesk::Core
