/*
 * Fills the bin with one thumbnail per unlocked image and shows the clicked one in a viewer.
 * Opening the window throws the old thumbnails away and builds new ones from the save data, with
 * sprites taken from a path-keyed cache that is cleared when the panel is destroyed. A click hands
 * the thumbnail's label and full image to the viewer, whose close request comes back to the panel
 * through an event. Both windows poll the same pad button, so they have to agree on which of them
 * a press closes.
 */
#include "game/interface/bin_panel.hpp"

#include <cfloat>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/input/devices.hpp"
#include "engine/tween/shortcuts.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/interface/menu_os.hpp"
#include "game/interface/settings_panel.hpp"
#include "game/interface/small_components.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

namespace tw = engine::tween;
using engine::ui::Sprite;

// Viewer ------------------------------------------------------------------------------------------
void BinImageViewerPanel::Setup(const std::string& label, std::shared_ptr<Sprite> picture) {
    if (_tfLabel) _tfLabel->SetPlainText(label);
    if (_image) _image->sprite = std::move(picture);
}

void BinImageViewerPanel::Update() {
    if (!PadPressedThisFrame(&engine::Gamepad::buttonEast)) return;
    backPressFrame = engine::Time::frame();
    Dispatch_OnCloseRequest();
}

// Thumbnail ---------------------------------------------------------------------------------------
void BinThumbnail::BuildTween() {
    // The move is relative, so one tween must serve every hover: a second one built while the
    // picture stands 6 units up would take that as its start and climb to 12.
    if (_rolloverTween.IsActive() || !_imageContainer) return;
    _rolloverTween = AsMenuTween(tw::AnchorYTo(_imageContainer.get(), 6.0f, 0.25f).SetRelative());
}

void BinThumbnail::Start() { BuildTween(); }

// A thumbnail made this frame can be pointed at before its start: the tween is built on demand.
void BinThumbnail::OnPointerEnter(engine::ui::PointerEventData&) {
    BuildTween();
    _rolloverTween.PlayForward();
}

void BinThumbnail::OnPointerExit(engine::ui::PointerEventData&) {
    BuildTween();
    _rolloverTween.PlayBackwards();
}

void BinThumbnail::Setup(const std::string& imgLabel, std::shared_ptr<Sprite> thumbnail, std::shared_ptr<Sprite> full) {
    label = imgLabel;
    if (_tf) _tf->SetPlainText(imgLabel);
    if (_image) _image->sprite = std::move(thumbnail);
    fullImage = std::move(full);
}

void BinThumbnail::OnDestroy() { _rolloverTween.Kill(); }

// Bin ---------------------------------------------------------------------------------------------
void BinPanel::Start() {
    if (!_imageViewer) return;
    if (!_imageViewer->initialized) {
        // Runs the viewer's creation step, which leaves it closed.
        _imageViewer->entity()->SetActive(true);
    }
    // Registered under this panel's address, which is the key OnDestroy uses to remove it; the
    // lambda holds a bare pointer to the panel.
    _imageViewer->OnCloseRequest.Add(this, [this](ABSPanel* w) { OnImageViewerCloseRequest(w); });
}

bool BinPanel::Open(bool open, bool immediate) {
    const bool changed = ABSPanel::Open(open, immediate);
    // Acting only on a real change to open keeps a repeated Open(true) from resetting the scroll.
    // The viewer is shut without animation so that the bin starts on its thumbnails.
    if (changed && isOpen) {
        if (_scrollView) _scrollView->SetVerticalNormalizedPosition(1.0f);
        if (_imageViewer) _imageViewer->Open(false, true);
        RefreshThumbnails();
    }
    return changed;
}

void BinPanel::RefreshThumbnails() {
    for (auto* thumbnail : GetComponentsInChildren<BinThumbnail>(true)) {
        // Out of the container at once, so that the new ones are laid out alone.
        thumbnail->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(thumbnail->entity());
    }
    // The old thumbnails are already gone here, so without save data or a template the bin stays
    // empty.
    auto* facade = MenuOS::I ? MenuOS::saveData() : nullptr;
    if (!facade || !_thumbnailTemplate) return;
    engine::Transform* parent = _thumbnailsContainer ? _thumbnailsContainer.get() : transform();
    for (const auto& image : facade->GetAllUnlockImage()) {
        auto icon = GetSprite(image.iconURL);
        auto full = GetSprite(image.imageURL);
        // An entry needs both pictures; one missing sprite drops it from the bin while the rest
        // are still made.
        if (!icon || !full) continue;
        auto* thumbnail = _thumbnailTemplate(parent);
        if (!thumbnail) continue;
        thumbnail->Setup(image.name, icon, full);
        engine::Ref<BinPanel> self(this);
        engine::Ref<BinThumbnail> which(thumbnail);
        if (thumbnail->button) thumbnail->button->onClick.AddListener([self, which] {
            if (self && which) self->OnThumbnailClicked(which.get());
        });
    }
}

std::shared_ptr<Sprite> BinPanel::GetSprite(const std::string& resourcesPath) {
    if (auto it = _pathToLoadedResource.find(resourcesPath); it != _pathToLoadedResource.end()) {
        if (it->second) return it->second;
        _pathToLoadedResource.erase(it);
    }
    std::string problem;
    auto sprite = engine::Resources::TryLoad<Sprite>(resourcesPath, problem);
    // A failed load is not cached, so the next rebuild tries the path again and logs again if it
    // still fails.
    if (!sprite) {
        engine::Log::Error("BinPanel \u25ba Couldn't load Sprite at Resources/" + resourcesPath);
        return nullptr;
    }
    _pathToLoadedResource[resourcesPath] = sprite;
    return sprite;
}

void BinPanel::OnThumbnailClicked(BinThumbnail* thumbnail) {
    if (!_imageViewer || !thumbnail) return;
    _imageViewer->Open(true, false);
    _imageViewer->Setup(thumbnail->label, thumbnail->fullImage);
}

void BinPanel::OnImageViewerCloseRequest(ABSPanel*) {
    if (_imageViewer) _imageViewer->Open(false, false);
}

void BinPanel::Update() {
    auto* pad = engine::Gamepad::current();
    if (!pad) return;
    const float v = pad->rightStick().ReadValue().y;
    // Position 1 is the top, so pushing the stick up adds: at v = 0.5, speed 1 and a 0.02 s frame
    // the view moves by 0.01 of its range.
    if (std::fabs(v) > FLT_MIN && _scrollView)
        _scrollView->SetVerticalNormalizedPosition(_scrollView->verticalNormalizedPosition() + v * _gamepadScrollSpeed * engine::Time::delta());
    // Covers either update order: if the bin runs first the viewer is still open, and if the
    // viewer ran first its stamp equals this frame.
    const bool viewerTookIt = _imageViewer && (_imageViewer->isOpen || _imageViewer->backPressFrame == engine::Time::frame());
    if (pad->buttonEast().wasPressedThisFrame() && !viewerTookIt) Dispatch_OnCloseRequest();
}

void BinPanel::OnDestroy() {
    ABSPanel::OnDestroy();
    if (_imageViewer) _imageViewer->OnCloseRequest.RemoveAll(this);
    _pathToLoadedResource.clear();
}

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
