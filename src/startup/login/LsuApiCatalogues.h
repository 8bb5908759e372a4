#pragma once
// The request components of the after-login chain, on the hub's first child. Each probes the
// network first and reports one code to its caller: 1 done (the reply is stored), NO_NETWORK
// without an answering network, else the request's result code.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

inline constexpr int NO_NETWORK = -1;
using ChainCallback = std::function<void(int)>;

// The language catalogue, saved to its file.
class LsuApiLanguage : public engine::Behaviour {
public:
    void CallInfoBaseLanguages(ChainCallback done);

private:
    engine::Routine Run(ChainCallback done);
};

// The intelligence catalogue, saved to its file.
class LsuApiIntelligences : public engine::Behaviour {
public:
    void CallInfoBaseIntelligences(ChainCallback done);

private:
    engine::Routine Run(ChainCallback done);
};

// The shop-item catalogue, saved to its file and put in the pet inventory.
class LsuApiBaseItems : public engine::Behaviour {
public:
    void CallInfoBaseItems(ChainCallback done);

private:
    engine::Routine Run(ChainCallback done);
};

// School mode: the parent's school, saved with the account.
class LsuApiSchool : public engine::Behaviour {
public:
    // Blocks the scene, fetches the school, then starts the chain (or says what failed).
    void CallGetSchool();

private:
    engine::Routine Run();
};

// Every child's progress, in the parent's primary language and then the secondary one, one
// request at a time; 41 and 503 stop it, other failures keep the stored progress.
class LsuApiProgress : public engine::Behaviour {
public:
    void DownloadAllIntelligences(std::vector<std::int64_t> childIds, ChainCallback done);

private:
    engine::Routine Run(std::vector<std::int64_t> childIds, ChainCallback done);
};

}  // namespace vandoria
