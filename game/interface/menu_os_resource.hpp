#pragma once
// The desktop menu's resource "UI/MenuOS": its objects are made in code, its settings and layout
// values come from content/Resources/UI/MenuOS.json.

// Registers the resource with the running engine once.
void EnsureMenuOSResource();
