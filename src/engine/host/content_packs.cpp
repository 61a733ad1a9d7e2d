/*
 * Lists a content pack's fields, all five, for the reflection system.
 */
#include "engine/host/content_packs.h"

#include "engine/reflect/type.h"

namespace engine {

void ContentPack::Describe(Type<ContentPack>& type) {
  type.Fields(FIELD(name), FIELD(size), FIELD(sha256), FIELD(labels), FIELD(list));
}

}  // namespace engine
