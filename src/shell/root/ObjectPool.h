// A pool of idle objects filed by class name, last in first out. The
// picture lookup keeps one shared instance of each library picture here.
//
//   pool.pushObj(bitmap, "lvseBg");
//   auto same = pool.getObjByName<Bitmap>("lvseBg");
//   auto prompt = pool.getObj<IncomePrompt>();  // built anew when none is idle
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace shell {

class ObjectPool {
public:
    template <class T> void pushObj(std::shared_ptr<T> object, std::string_view className = {})
    {
        if (!object)
            return;
        m_stacks[className.empty() ? classNameOf<T>() : std::string(className)].push_back(std::move(object));
    }

    // The newest idle object of class T, or a new one.
    template <class T> std::shared_ptr<T> getObj()
    {
        if (auto object = getObjByName<T>(classNameOf<T>()))
            return object;
        return std::make_shared<T>();
    }

    // The newest object filed under CLASS_NAME, or null. The caller names
    // the type it filed there.
    template <class T> std::shared_ptr<T> getObjByName(std::string_view className)
    {
        auto it = m_stacks.find(className);
        if (it == m_stacks.end() || it->second.empty())
            return nullptr;
        auto object = std::static_pointer_cast<T>(it->second.back());
        it->second.pop_back();
        return object;
    }

private:
    template <class T> static std::string classNameOf() { return typeid(T).name(); }

    std::map<std::string, std::vector<std::shared_ptr<void>>, std::less<>> m_stacks;
};

} // namespace shell
