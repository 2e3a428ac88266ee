// TemplateAttribute: where a view type's template comes from. Every dialog
// view declares one as `static constexpr TemplateAttribute kTemplate{...}`.
#pragma once

struct TemplateAttribute {
  /// Resource path of the template ("Prefabs/DialogGamePause"); "" takes the
  /// built-in resource named after the view type.
  const char* name = "";
  /// Drawing order under the canvas: a view goes to this child index (or
  /// last when the canvas has fewer children).
  int siblingIndex = 100;
  /// Content bundle to take the template from first; "" for none.
  const char* assetbundle = "ui";
};
