// Telling a software OpenGL from a GPU's: the renderer names Mesa gives its
// software rasterisers, and the variables that force one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/renderer_choice.h"

namespace eng {
namespace {

TEST(RendererChoice, KnowsTheSoftwareRasterisersByName) {
  for (const char* soft : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "SWRAST"})
    EXPECT_TRUE(IsSoftwareGl(soft)) << soft;
  for (const char* gpu : {"", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (radeonsi, navi23)",
                          "NVIDIA GeForce GTX 1080/PCIe/SSE2"})
    EXPECT_FALSE(IsSoftwareGl(gpu)) << gpu;
}

TEST(RendererChoice, MesasVariablesThatForceSoftwareAreHeeded) {
  std::string why;
  setenv("LIBGL_ALWAYS_SOFTWARE", "true", 1);
  EXPECT_TRUE(OpenGlIsSoftwareHere(nullptr, &why));
  EXPECT_NE(why.find("LIBGL_ALWAYS_SOFTWARE"), std::string::npos);
  unsetenv("LIBGL_ALWAYS_SOFTWARE");
  setenv("GALLIUM_DRIVER", "llvmpipe", 1);
  EXPECT_TRUE(OpenGlIsSoftwareHere(nullptr, &why));
  setenv("GALLIUM_DRIVER", "radeonsi", 1);
  EXPECT_FALSE(OpenGlIsSoftwareHere(nullptr, &why));  // the dummy video driver: nothing else to go by
  unsetenv("GALLIUM_DRIVER");
}

}  // namespace
}  // namespace eng
