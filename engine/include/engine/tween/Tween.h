#pragma once
// The tween library in one include.
//
//   Tween::Move(box->transform(), {0, 2, 0}, 0.5f)->SetEase(Ease::OutBack)->OnComplete([] { ... });
//   Tween::Fade(canvasGroup, 0.0f, 0.3f);
//   Tween::To<float>([&] { return v; }, [&](const float& x) { v = x; }, 10.0f, 1.0f);
//   Sequence::Create()->Append(Tween::Scale(t, 1.2f, 0.2f))->AppendInterval(0.1f)
//       ->Append(Tween::Scale(t, 1.0f, 0.2f))->AppendCallback([] { ... });
//   Tween::Kill(transform);
#include "engine/tween/Ease.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenBase.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/ValueTween.h"
