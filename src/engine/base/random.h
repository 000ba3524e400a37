#pragma once

namespace engine {

/// Uniform in [min, max); `min` when the range is empty. Seeded by the host; not for secrets.
int RandomInt(int min, int max);
float RandomFloat(float min, float max);

}  // namespace engine
