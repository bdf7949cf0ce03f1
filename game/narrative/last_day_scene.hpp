#pragma once
// The last day ("Tusquel-redoProto"): its objects come from content/scenes/Tusquel-redoProto.json;
// the builder adds only what data cannot say (the cursor's player input on the run's action set).

namespace engine::timeline {
class Director;
}

// The director's reference table, as the editor would fill it: every track's bound object and the
// shot clips' virtual cameras, found by their paths in the loaded scenes.
void BindTimelineObjects(engine::timeline::Director& director);

// Registers the game's component types by class name, so that scene files can name them.
void RegisterGameComponentTypes();
// Registers the component types and the scene's builder with the scene manager.
void RegisterLastDayScene();
