#pragma once
// Owns the program's data modules. They are created in start-up order (the database module
// first) and destroyed in reverse order at exit; tests build a fresh registry for every test.
// A module is reached through the accessor named after it (dmBaseDatos(), DM_Comun() ...),
// which reads a per-type slot: one pointer load, cheap enough for the valuation's hot path.

#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

namespace session {

class ModuleRegistry {
  public:
    ModuleRegistry();
    ~ModuleRegistry();
    ModuleRegistry(const ModuleRegistry&) = delete;
    ModuleRegistry& operator=(const ModuleRegistry&) = delete;

    // Creates module T (once) and makes it reachable through get<T>().
    template <class T, class... Args>
    T& add(Args&&... args) {
        if (Slot<T>::instance != nullptr) {
            throw std::logic_error(std::string("module created twice: ") + typeid(T).name());
        }
        auto holder = std::make_unique<Holder<T>>(std::forward<Args>(args)...);
        T* module = &holder->module;
        Slot<T>::instance = module;
        holder->clearSlot = [] { Slot<T>::instance = nullptr; };
        modules_.push_back(std::move(holder));
        return *module;
    }

    template <class T>
    static T& get() {
        T* module = Slot<T>::instance;
        if (module == nullptr) {
            throw std::logic_error(std::string("module not created: ") + typeid(T).name());
        }
        return *module;
    }

    template <class T>
    static bool has() {
        return Slot<T>::instance != nullptr;
    }

    static bool exists();

  private:
    template <class T>
    struct Slot {
        static inline T* instance = nullptr;
    };

    struct HolderBase {
        virtual ~HolderBase() = default;
        void (*clearSlot)() = nullptr;
    };

    template <class T>
    struct Holder : HolderBase {
        template <class... Args>
        explicit Holder(Args&&... args) : module(std::forward<Args>(args)...) {}
        T module;
    };

    std::vector<std::unique_ptr<HolderBase>> modules_;
};

// Creates the modules of the session subsystem in start-up order.
void addSessionModules(ModuleRegistry& registry);

}  // namespace session
