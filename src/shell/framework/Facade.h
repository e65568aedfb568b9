// One module: owns its frames and mediators, carries the module's private
// action channel, and starts and stops as often as the registry asks.
//
//   class ShopFacade : public shell::Facade {
//   public:
//       ShopFacade() : Facade("shopFacade") { }            // id "shopFacade_id"
//   protected:
//       void onInit() override;    // once: build frames and mediators
//       void onStart() override;   // every start: register the mediators
//   public:
//       void dispose() override;   // disposeMediators(), then what else it shows
//   };
//
// onInit runs on the first start only, onStart on every start that follows
// a dispose; a second startup() without a dispose between does nothing.
#pragma once

#include "platform/core/EventDispatcher.h"
#include "shell/framework/Action.h"
#include "shell/framework/Controller.h"
#include "shell/framework/Model.h"
#include "shell/framework/View.h"

#include <memory>
#include <string>
#include <string_view>

namespace shell {

class Facade : public ActionSender {
public:
    explicit Facade(std::string name);
    ~Facade() override;
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    // The module id: the name followed by "_id".
    const std::string& id() const { return m_id; }
    const std::string& name() const { return m_name; }
    // Set on the first start and never cleared.
    bool initialized() const { return m_init; }
    bool started() const { return m_start; }

    void registerMediator(std::shared_ptr<Mediator> mediator)
    {
        m_view.registerMediator(this, std::move(mediator));
    }
    std::shared_ptr<Mediator> retrieveMediator(std::string_view name) const
    {
        return m_view.retrieveMediator(name);
    }
    void removeMediator(std::string_view name) { m_view.removeMediator(name); }
    // Removes every mediator of the module, the last registered first.
    void removeAllMediators() { m_view.removeAllMediators(); }

    void registerCommand(std::string_view type, Controller::CommandFactory factory);
    void removeCommand(std::string_view type);

    void registerProxy(std::shared_ptr<Proxy> proxy) { m_model.registerProxy(this, std::move(proxy)); }
    std::shared_ptr<Proxy> retrieveProxy(std::string_view name) const { return m_model.retrieveProxy(name); }
    void removeProxy(std::string_view name) { m_model.removeProxy(this, name); }

    // Delivers an action to every handler of TYPE on this module's channel,
    // in the order they subscribed, before returning. A null sender is the facade.
    void dispatchAction(
        std::string_view type, platform::Value body = nullptr, ActionSender* sender = nullptr);

    template <class Owner, class Class, class E>
    void addActionListener(std::string_view type, Owner* owner, void (Class::*method)(E&))
    {
        m_broadcaster.addEventListener(type, owner, method);
    }
    template <class Owner, class Class, class E>
    void removeActionListener(std::string_view type, Owner* owner, void (Class::*method)(E&))
    {
        m_broadcaster.removeEventListener(type, owner, method);
    }
    [[nodiscard]] platform::ListenerToken addActionListener(
        std::string_view type, std::function<void(Action&)> handler);

    void startup();
    // Stops the module. Subclasses call this first, then tear down; their
    // teardown may run again on a stopped module and must stay harmless.
    virtual void dispose();

protected:
    // The usual dispose: once the module has started, stops it and removes
    // every mediator (each takes its own listeners off). False, doing
    // nothing, before the first start, when there is nothing to tear down.
    bool disposeMediators();

    virtual void onInit() { }
    virtual void onStart() { }

private:
    void executeCommand(platform::Event& event);

    std::string m_name;
    std::string m_id;
    bool m_init = false;
    bool m_start = false;
    platform::EventDispatcher m_broadcaster;
    Model m_model;
    Controller m_controller;
    View m_view;
};

} // namespace shell
