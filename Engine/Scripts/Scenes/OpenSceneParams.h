/*
 * Describes one request to open a scene or dialog and the two builders that assemble it. A factory
 * function fixes the kind of request and the scene name, which comes either from a string or from
 * a controller class's attributes. Chained setters add arguments and a parent, and Create turns
 * the builder into an OpenSceneParams. The parent is held weakly from builder to request, so
 * whether a request is a child is worked out when asked.
 */
#pragma once
// A request to open a scene or a dialog. Built from a controller class's scene attributes:
//   SceneManager::Instance().OpenScene(
//       OpenSceneParams::CreateDialogParams<ShopScene>().SetParent(this).SetSceneArgs(args).Create());
#include <memory>
#include <string>
#include <typeinfo>

#include "Engine/Scripts/ArgsBundle.h"
#include "Engine/Scripts/Scenes/SceneAttributes.h"
#include "Platform/Core/Exceptions.h"

namespace Korvashane::Engine::Scenes {

class SceneController;

namespace detail {
std::string ReadableTypeName(const std::type_info& type);
// Marked noreturn so that SceneNameOf can end its else branch without returning a string.
[[noreturn]] void ThrowNoSceneAttributes(const std::type_info& type);

// The scene name of controller class T; refused at run time when T describes no scene, as a
// controller class without attributes is a mistake of the layout, not of the code that asks.
template <typename T>
std::string SceneNameOf() {
    // With a plain if, a T without GetSceneAttributes would not compile; the discarded branch lets
    // it reach the run-time error.
    if constexpr (HasSceneAttributes<T>) {
        // The concept accepts anything convertible to SceneAttributes, hence the explicit
        // conversion. SceneName refers into that temporary, so the name has to be returned by
        // value.
        return SceneAttributes(T::GetSceneAttributes()).SceneName();
    } else {
        ThrowNoSceneAttributes(typeid(T));
    }
}
}  // namespace detail

class OpenSceneParams {
public:
    class Builder {
    public:
        virtual ~Builder() = default;
        virtual OpenSceneParams Create() const = 0;
    };

    // The factories return builders by value, so a chain begun on one should reach Create within
    // the same expression; a reference kept from a setter would outlive the temporary.
    class DialogParamsBuilder : public Builder {
    public:
        explicit DialogParamsBuilder(std::string endpoint = {}) : _endpoint(std::move(endpoint)) {}
        DialogParamsBuilder& SetEndpoint(std::string endpoint);
        template <typename T>
        DialogParamsBuilder& SetEndpoint() {
            return SetEndpoint(detail::SceneNameOf<T>());
        }
        DialogParamsBuilder& SetSceneArgs(std::shared_ptr<ArgsBundle> args);
        DialogParamsBuilder& SetParent(SceneController* parent);
        DialogParamsBuilder& SetParent(const std::shared_ptr<SceneController>& parent) {
            return SetParent(parent.get());
        }
        DialogParamsBuilder& SetFullscreenDialog(bool fullscreen);
        OpenSceneParams Create() const override;

    private:
        std::string _endpoint;
        std::shared_ptr<ArgsBundle> _sceneArgs;
        // Weak, so that a waiting request does not keep a closed parent alive.
        std::weak_ptr<SceneController> _parent;
        bool _fullscreenDialog = false;
    };

    class GeneralParamsBuilder : public Builder {
    public:
        explicit GeneralParamsBuilder(std::string endpoint = {}) : _endpoint(std::move(endpoint)) {}
        GeneralParamsBuilder& SetEndpoint(std::string endpoint);
        template <typename T>
        GeneralParamsBuilder& SetEndpoint() {
            return SetEndpoint(detail::SceneNameOf<T>());
        }
        GeneralParamsBuilder& SetSceneArgs(std::shared_ptr<ArgsBundle> args);
        GeneralParamsBuilder& SetParent(SceneController* parent);
        GeneralParamsBuilder& SetParent(const std::shared_ptr<SceneController>& parent) {
            return SetParent(parent.get());
        }
        OpenSceneParams Create() const override;

    private:
        std::string _endpoint;
        std::shared_ptr<ArgsBundle> _sceneArgs;
        std::weak_ptr<SceneController> _parent;
    };

    OpenSceneParams(std::string endpoint, std::weak_ptr<SceneController> parent, bool isDialog,
                    bool isFullscreenDialog, std::shared_ptr<ArgsBundle> sceneArgs);

    template <typename T>
    static GeneralParamsBuilder CreateParams() {
        return GeneralParamsBuilder(detail::SceneNameOf<T>());
    }
    template <typename T>
    static DialogParamsBuilder CreateDialogParams() {
        return DialogParamsBuilder(detail::SceneNameOf<T>());
    }
    // Takes the name as given; an empty one is refused later, by SceneManager::CanOpenScene.
    static GeneralParamsBuilder CreateParams(std::string endpoint) {
        return GeneralParamsBuilder(std::move(endpoint));
    }
    static DialogParamsBuilder CreateDialogParams(std::string endpoint) {
        return DialogParamsBuilder(std::move(endpoint));
    }

    const std::string& Endpoint() const { return _endpoint; }
    // None once the parent's object is gone.
    std::shared_ptr<SceneController> Parent() const;
    bool IsDialog() const { return _isDialog; }
    bool IsFullscreenDialog() const { return _isFullscreenDialog; }
    const std::shared_ptr<ArgsBundle>& SceneArgs() const { return _sceneArgs; }
    // A parent is set and its object still exists.
    bool IsChild() const { return Parent() != nullptr; }
    // Worked out on each call, so a child dialog's request turns into a global one when its parent
    // goes away before the scene opens.
    bool IsGlobalDialog() const { return _isDialog && !IsChild(); }

private:
    std::string _endpoint;
    std::weak_ptr<SceneController> _parent;
    bool _isDialog;
    bool _isFullscreenDialog;
    std::shared_ptr<ArgsBundle> _sceneArgs;
};

}  // namespace Korvashane::Engine::Scenes
