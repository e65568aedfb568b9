// Shared data announced to every facade that registered the proxy. No
// module uses one; kept so the framework is whole.
#pragma once

#include "shell/framework/ActionDispatcher.h"

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

class Proxy : public ActionDispatcher {
public:
    enum State : int { Idle = 0, Loading = 1, Loaded = 2, Failed = -1 };

    Proxy(std::string name, std::string command);

    const std::string& name() const { return m_name; }
    const std::string& command() const { return m_cmd; }
    const platform::Value& data() const { return m_data; }
    void setData(platform::Value data);
    int state() const { return m_state; }
    void setState(int state) { m_state = state; }
    int64_t timeStamp() const { return m_timeStamp; }

    virtual void onRegister() { }
    virtual void onRemove() { }

    void initialize(Facade* facade) override;
    void unInitialize(Facade* facade) override;
    // Sends the action to every facade served, each one as the sender.
    void dispatchAction(std::string_view type, platform::Value body = nullptr) override;

    void onloadSucess(platform::Value data, int64_t nowMs);
    void onloadFault(const platform::Value& info);
    // Announces the data as `command` followed by SUFFIX.
    void update(std::string_view suffix = {});

private:
    std::string m_name;
    std::string m_cmd;
    platform::Value m_data;
    int m_state = Idle;
    int64_t m_timeStamp = 0;
    std::vector<Facade*> m_facades;
};

} // namespace shell
