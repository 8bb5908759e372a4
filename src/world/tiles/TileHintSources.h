#pragma once
// The hint system's source interfaces for tiles whose fields share the interfaces' names:
// each tile answers through the differently named hooks below.
#include <string>

#include "companion/hints/HintWorldLinks.h"

namespace vandoria {

class PortalHintSource : public HintPortalSource {
public:
    bool haveActivity() const final { return HintHaveActivity(); }
    std::string siteToGo() const final { return HintSiteToGo(); }
    bool played() const final { return HintPlayed(); }
    bool isActivity() const final { return HintIsActivity(); }

protected:
    virtual bool HintHaveActivity() const = 0;
    virtual std::string HintSiteToGo() const = 0;
    virtual bool HintPlayed() const = 0;
    virtual bool HintIsActivity() const = 0;
};

class EffectorHintSource : public HintEffectorSource {
public:
    std::string effectorName() const final { return HintEffectorName(); }

protected:
    virtual std::string HintEffectorName() const = 0;
};

class NameHintSource : public HintNameSource {
public:
    std::string hintName() const final { return HintName(); }

protected:
    virtual std::string HintName() const = 0;
};

}  // namespace vandoria
